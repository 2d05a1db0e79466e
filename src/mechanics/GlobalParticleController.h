#pragma once

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

// Owner of the burst that celebrates a won level.
class GlobalParticleController final : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> winParticles;

    // Shows the effect's object and plays it.
    void PlayWinParticles();
};
