#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "mechanics/CustomerFaceAnimations.h"

// The lobby's customer: one of the characters, picked at random with every load of the main scene, walks up
// to the counter, waves and shows the order, and claps happily when the player starts the level.
class LobbyController final : public engine::Component {
  public:
    // The animators' trigger names.
    static constexpr std::string_view Wave = "Wave";
    static constexpr std::string_view Clapping = "Clapping";

    std::vector<engine::Ref<engine::GameObject>> allCharacters;
    // Walks the customer to the counter; its arrival calls SplineEndReached.
    engine::Ref<engine::SplineFollower> splineFollower;
    // The customer shown this time, its first animator and its face; unset until the lobby starts.
    engine::Ref<engine::GameObject> activeCharacter;
    engine::Ref<engine::Animator> activeCharacterAnimator;
    engine::Ref<CustomerFaceAnimations> customerFaceAnimations;
    engine::Ref<engine::ParticleSystem> cheerParticles;

    // Hides every character and shows one, each as likely as the others.
    void EnableRandomCharacter();
    // The customer has arrived: it waves and the lobby shows its order.
    void SplineEndReached();
    // The level starts: the customer claps with a happy face, under a shower of confetti.
    void CheerCharacter();

  private:
    void Start() override;
    // The order is the current level's; when the customer is quicker than the level's loading, it is shown as
    // soon as the level is there.
    engine::Routine ShowOrdersOnceTheLevelIsLoaded();

    // The player has started the level: the customer cheers.
    bool playStarted_ = false;
};
