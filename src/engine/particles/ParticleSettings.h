#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/particles/EmitterShape.h"
#include "engine/particles/LifetimeCurve.h"
#include "engine/particles/ParticleTypes.h"

namespace engine {

// Everything that shapes a particle effect. Times are seconds, speeds units per second, angles degrees.
// Every member has an initializer, so designated initializers may name just the ones they need.
struct ParticleSettings {
    // One cycle of emission; a looping system starts the next cycle straight away, a one-shot system stops
    // emitting and lets its particles finish. Shorter durations count as MIN_DURATION.
    static constexpr double MIN_DURATION = 0.01;

    // A one-shot effect, played on demand, that throws all `count` particles at once at the start of a
    // cycle `duration` long; the pool holds exactly them. Shape, start values and curves are left to set.
    static ParticleSettings Burst(int count, double duration, SimulationSpace space) {
        ParticleSettings settings;
        settings.duration = duration;
        settings.looping = false;
        settings.playOnAwake = false;
        settings.maxParticles = count;
        settings.simulationSpace = space;
        settings.rateOverTime = 0.0;
        settings.bursts = {{.time = 0.0, .count = count}};
        return settings;
    }

    double duration = 5.0;
    bool looping = true;
    // Play whenever the object becomes active (unless the system is emitting already).
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // The pool size; emission beyond it is dropped. Clamped to [0, ParticleSystem::MAX_POOL_SIZE].
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Particles per second while emitting; fractions carry over from frame to frame.
    double rateOverTime = 10.0;
    std::vector<ParticleBurst> bursts{};
    EmitterShape shape{};

    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    FloatRange rotationSpeed{0.0f};
    ColorRange startColor{glm::vec4(1.0f)};

    // Multiplies the world's gravity (9.81 units per second squared, straight down).
    float gravityModifier = 0.0f;
    // Velocity falls off by a factor of e^(-damping * seconds).
    float damping = 0.0f;
    LifetimeCurve<float> sizeOverLifetime{};
    // RGBA, multiplied into the start colour: fade out with an alpha key of 0 at time 1.
    LifetimeCurve<glm::vec4> colorOverLifetime{};
};

}  // namespace engine
