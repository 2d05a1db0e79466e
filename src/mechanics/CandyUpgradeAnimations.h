#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"

// The animator states of a cake layer. Tracks drive the layer's art parts, never the layer object itself,
// so that flights, landings and waves can tween the layer while a state plays.
class CandyUpgradeAnimations {
  public:
    // The parts are paths below the animator's object.
    struct Parts {
        // The body and icing: they squash when the layer merges away and pop when it is upgraded.
        std::vector<std::string> cake;
        // The candy decoration; empty for none. It grows in when the layer is upgraded.
        std::string candies;
    };

    static constexpr const char* IDLE_STATE = "Idle";
    // One second: the layer squashes flat into the one below and stays flat until the merge removes it.
    static constexpr double MERGE_LENGTH = 1.0;
    static constexpr double UPGRADE_LENGTH = 0.6;

    CandyUpgradeAnimations() = delete;

    // Adds the resting state (the default) and the merge and upgrade states, each of which goes back to
    // resting at its end.
    static void AddStates(engine::Animator& animator, const Parts& parts);
};
