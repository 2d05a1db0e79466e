#pragma once

#include "engine/animation/Animator.h"

// The lobby customers' moves, the same for every customer: an idle bob, a bouncing walk, a wave of the right
// arm and a clap of both with a little hop. The clips drive the character's "Body" and the arm pivots
// "Body/ArmL" and "Body/ArmR", which hang straight down at rest.
class CustomerArtClips final {
  public:
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* WALK = "Walk";
    static constexpr const char* WAVE = "Wave";
    static constexpr const char* CLAPPING = "Clapping";
    static constexpr double WALK_STEP_SECONDS = 0.36;
    static constexpr double WAVE_SECONDS = 1.6;
    static constexpr double CLAPPING_SECONDS = 1.5;
    // Degrees the arms stand out from the body at rest, the right one about +z, the left about -z.
    static constexpr float ARM_REST_ROLL = 8.0f;

    CustomerArtClips() = delete;

    // The states, walking first, and their triggers, LobbyController's Wave and Clapping; both hand back to
    // idling when done.
    static void AddStates(engine::Animator& animator);
};
