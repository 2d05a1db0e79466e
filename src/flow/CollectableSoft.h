#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// A coin lying about in the world that is worth one coin to whoever collects it.
class CollectableSoft final : public engine::Component {
  public:
    // The animator state that takes the coin away.
    static constexpr const char* COLLECT_STATE = "Collectable Collect Animaiton";
    static constexpr std::int32_t COIN_VALUE = 1;

    // Optional sparkle as it is collected.
    engine::Ref<engine::ParticleSystem> collectParticles;
    // The coin's model; kept for the scenes that set it.
    engine::Ref<engine::GameObject> softObject;
    engine::Ref<engine::Animator> collectAnimator;
    // Played by what collects the coin (CollectOnTap); Collect itself plays no sound.
    engine::AudioClipRef collectSound;

    void Collect();
};
