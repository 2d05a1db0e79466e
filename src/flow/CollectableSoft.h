#pragma once

#include "engine/AudioTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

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
