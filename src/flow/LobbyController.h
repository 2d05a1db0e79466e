#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

// The lobby's customer, who cheers when the player starts the level.
class LobbyController final : public engine::Component {
  public:
    static constexpr const char* CLAPPING_TRIGGER = "Clapping";

    // The customer shown this time, and its animator; unset while the lobby has no customer.
    engine::Ref<engine::GameObject> activeCharacter;
    engine::Ref<engine::Animator> activeCharacterAnimator;
    engine::Ref<engine::ParticleSystem> cheerParticles;

    // The customer claps and the cheer particles play.
    void CheerCharacter();
};
