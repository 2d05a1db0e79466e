#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

// Owner of the burst that celebrates a won level.
class GlobalParticleController final : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> winParticles;

    // Shows the effect's object and plays it.
    void PlayWinParticles();
};
