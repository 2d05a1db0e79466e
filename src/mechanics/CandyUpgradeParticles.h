#pragma once

#include "engine/particles/ParticleSettings.h"

// The particle effects of a cake layer: short one-shot bursts that play only when asked and stay where they
// were born, so a layer moving on does not drag its puff along.
class CandyUpgradeParticles {
  public:
    CandyUpgradeParticles() = delete;

    // A ring of soft cream puffs pushed out from under a layer of this radius as it lands.
    static engine::ParticleSettings LandingPuff(float layerRadius);
    // Bright sugar sparkles bursting out of a layer that has become a candy layer.
    static engine::ParticleSettings UpgradeBurst(float layerRadius);
};
