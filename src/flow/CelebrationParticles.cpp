/*
 * Makes the settings for two confetti bursts from one shared recipe. Each public method passes its
 * own count, radius and speed to Confetti, then sets its own pair of start colours on the result.
 */
#include "flow/CelebrationParticles.h"

#include <glm/vec4.hpp>

namespace {

constexpr glm::vec4 CONFETTI_PINK{1.0f, 0.42f, 0.62f, 1.0f};
constexpr glm::vec4 CONFETTI_GOLD{1.0f, 0.85f, 0.32f, 1.0f};
constexpr glm::vec4 CONFETTI_MINT{0.45f, 0.9f, 0.7f, 1.0f};
constexpr glm::vec4 CONFETTI_SKY{0.45f, 0.7f, 1.0f, 1.0f};

engine::ParticleSettings Confetti(int count, float radius, float speed) {
    engine::ParticleSettings settings =
        engine::ParticleSettings::Burst(count, 0.3, engine::SimulationSpace::World);
    settings.shape = {.type = engine::EmitterShapeType::Cone, .radius = radius, .angle = 35.0f};
    settings.startLifetime = {1.6f, 2.4f};
    // The speed passed in is the upper bound: 9 gives a range from 6.3 to 9.
    settings.startSpeed = {speed * 0.7f, speed};
    settings.startSize = {0.12f, 0.22f};
    settings.startRotation = {0.0f, 360.0f};
    settings.rotationSpeed = {-360.0f, 360.0f};
    settings.startColor = {CONFETTI_PINK, CONFETTI_GOLD};
    settings.gravityModifier = 0.45f;
    settings.damping = 1.2f;
    // The keys stay white and change only in alpha, so the start colours keep their hue. Alpha
    // holds until three quarters of the lifetime, then falls to zero: a piece living 2 seconds
    // starts to fade at 1.5.
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.75f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return settings;
}

}  // namespace

engine::ParticleSettings CelebrationParticles::WinBurst() {
    engine::ParticleSettings settings = Confetti(160, 3.0f, 9.0f);
    settings.startColor = {CONFETTI_PINK, CONFETTI_SKY};
    return settings;
}

engine::ParticleSettings CelebrationParticles::LobbyCheer() {
    engine::ParticleSettings settings = Confetti(60, 1.2f, 6.0f);
    settings.startColor = {CONFETTI_GOLD, CONFETTI_MINT};
    return settings;
}
