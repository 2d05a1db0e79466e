/*
 * Builds the settings for two world-space bursts, both sized from the layer's radius. The landing
 * puff is a ring of pale particles that swell and fade, while the upgrade burst is a cone of
 * coloured ones that shrink and fall. Both functions only fill in and return a settings value, so
 * the caller creates the particle system and decides when it plays.
 */
#include "mechanics/CandyUpgradeParticles.h"

namespace {

constexpr int PUFF_COUNT = 14;
constexpr int SPARKLE_COUNT = 32;

constexpr glm::vec4 CREAM{1.0f, 0.98f, 0.93f, 0.85f};
constexpr glm::vec4 SUGAR_PINK{1.0f, 0.45f, 0.7f, 1.0f};
constexpr glm::vec4 SUGAR_YELLOW{1.0f, 0.9f, 0.35f, 1.0f};

// The landing puff and the upgrade sparkles are each thrown in one go within this cycle.
constexpr double BURST_SECONDS = 0.2;

}  // namespace

engine::ParticleSettings CandyUpgradeParticles::LandingPuff(float layerRadius) {
    engine::ParticleSettings settings =
        engine::ParticleSettings::Burst(PUFF_COUNT, BURST_SECONDS, engine::SimulationSpace::World);
    // Born just outside the rim, so that they show from the first frame instead of inside the cake.
    settings.shape = {
        .type = engine::EmitterShapeType::Circle, .radius = layerRadius * 1.05f, .emitFromShell = true};
    settings.startLifetime = {0.35f, 0.55f};
    settings.startSpeed = {1.2f, 2.2f};
    settings.startSize = {0.2f, 0.36f};
    settings.startRotation = {0.0f, 360.0f};
    settings.startColor = CREAM;
    // Slightly negative, so the puffs drift upwards instead of falling; the strong damping below
    // soon stops their outward rush.
    settings.gravityModifier = -0.03f;
    settings.damping = 4.0f;
    // Keys pair a share of the lifetime with a size factor: a puff born at size 0.3 appears at
    // 0.18, is full size at 40% of its life and ends at 0.39.
    settings.sizeOverLifetime = {{0.0f, 0.6f}, {0.4f, 1.0f}, {1.0f, 1.3f}};
    settings.colorOverLifetime = {{0.0f, glm::vec4(1.0f)},
                                  {0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.7f)},
                                  {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return settings;
}

engine::ParticleSettings CandyUpgradeParticles::UpgradeBurst(float layerRadius) {
    engine::ParticleSettings settings =
        engine::ParticleSettings::Burst(SPARKLE_COUNT, BURST_SECONDS, engine::SimulationSpace::World);
    settings.shape = {.type = engine::EmitterShapeType::Cone, .radius = layerRadius * 0.7f, .angle = 55.0f};
    settings.startLifetime = {0.6f, 0.9f};
    settings.startSpeed = {2.4f, 4.0f};
    settings.startSize = {0.12f, 0.22f};
    settings.startRotation = {0.0f, 360.0f};
    // The range spans zero, so sparkles spin in both directions.
    settings.rotationSpeed = {-180.0f, 180.0f};
    settings.startColor = {SUGAR_PINK, SUGAR_YELLOW};
    settings.gravityModifier = 0.7f;
    settings.damping = 1.5f;
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    // Opacity holds until 70% of the lifetime: a sparkle living 0.9 s starts to fade at about 0.63
    // s.
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return settings;
}
