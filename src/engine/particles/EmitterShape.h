#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleTypes.h"

namespace engine {

// The region new particles start in and the way they head (see EmitterShapeType).
struct EmitterShape {
    EmitterShapeType type = EmitterShapeType::Point;
    // Sphere, cone base and circle radius; half the length of an edge. Negative counts as 0.
    float radius = 1.0f;
    // The cone's half-angle in degrees, at the rim of its base; clamped to [0, 180].
    float angle = 25.0f;
    // Sphere: start on the surface; cone and circle: start on the rim.
    bool emitFromShell = false;

    EmitterSample Sample(Random& random) const;
};

}  // namespace engine
