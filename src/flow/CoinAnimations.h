#pragma once

#include "engine/animation/Animator.h"

// The animator states of the coins: the counter icon's bounce and the collectable coin's idle spin and its
// way out when collected.
class CoinAnimations final {
  public:
    // A still pose to rest in between bounces.
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* SPIN_STATE = "Spin";
    static constexpr double BOUNCE_LENGTH = 0.3;
    static constexpr double SPIN_LENGTH = 2.4;
    static constexpr double COLLECT_LENGTH = 0.6;

    CoinAnimations() = delete;

    // Rests, and on MonitorSoft::BOUNCE_STATE swells and springs back once.
    static void AddBounceStates(engine::Animator& animator);
    // Spins about its upright axis, bobbing gently; the collect state jumps up spinning fast and shrinks
    // away, and stays gone.
    static void AddCollectableStates(engine::Animator& animator);
};
