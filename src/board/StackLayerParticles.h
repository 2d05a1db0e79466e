#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

// A layer's particle effects.
class StackLayerParticles final : public engine::Component {
  public:
    // The puff when the layer lands on a plate.
    engine::Ref<engine::ParticleSystem> poofParticles;
    // The burst when the layer becomes a candy layer.
    engine::Ref<engine::ParticleSystem> upgradeParticles;

    // Each plays its effect; a missing one is skipped.
    void PlayPoofParticles();
    void PlayUpgradeParticles();
};
