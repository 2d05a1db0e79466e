#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Random.h"

namespace engine {

// A start value picked per particle, evenly between min and max (both included); a single value is constant.
struct FloatRange {
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}

    float Pick(Random& random) const { return random.Range(min, max); }

    float min;
    float max;
};

// A start colour picked per particle on the straight line between two RGBA colours; one colour is constant.
struct ColorRange {
    ColorRange(const glm::vec4& color) : min(color), max(color) {}
    ColorRange(const glm::vec4& first, const glm::vec4& second) : min(first), max(second) {}

    glm::vec4 Pick(Random& random) const { return glm::mix(min, max, random.Value()); }

    glm::vec4 min;
    glm::vec4 max;
};

// `count` particles at once, `time` seconds into each cycle of the system. Times at or past the duration
// never come; negative times count as 0.
struct ParticleBurst {
    double time = 0.0;
    int count = 0;
};

enum class EmitterShapeType {
    // From the emitter's origin, in every direction.
    Point,
    // From inside the ball (or from its surface), straight outwards.
    Sphere,
    // From a disc in the local XZ plane, opening around local +Y by up to the cone's angle at the rim.
    Cone,
    // From a disc (or its rim) in the local XZ plane, outwards in that plane.
    Circle,
    // From a line along local X, straight up local +Y.
    Edge,
};

// Where a new particle starts and which way it heads, in the emitter's local space; direction is unit length.
struct EmitterSample {
    glm::vec3 position;
    glm::vec3 direction;
};

enum class SimulationSpace {
    // Particles move with the emitter: positions are relative to its transform.
    Local,
    // Particles stay where they were born in the world when the emitter moves.
    World,
};

// One live particle. Position and velocity are in the system's simulation space; size and colour are the
// current ones (start values times the over-lifetime curves); rotation is in degrees about the view axis.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float rotation = 0.0f;
    double age = 0.0;
    double lifetime = 1.0;
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float rotationSpeed = 0.0f;
};

}  // namespace engine
