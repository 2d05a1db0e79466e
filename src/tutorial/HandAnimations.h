#pragma once

namespace engine {
class Animator;
}

// The motions of the hand that follows the player's finger, played by an animator on the hand's object on
// its child "Glove": it presses in, shrinking a little towards its fingertip, and springs back out.
class HandAnimations final {
  public:
    HandAnimations() = delete;

    static constexpr const char* GLOVE_CHILD = "Glove";
    static constexpr const char* IDLE_STATE = "Hand Idle";
    static constexpr double PRESS_SECONDS = 0.08;
    static constexpr double RELEASE_SECONDS = 0.2;
    // The glove's scale while pressed.
    static constexpr float PRESSED_SCALE = 0.85f;

    // Adds the rest first (the default), then "Hand Release" and "Hand Press"; none loops.
    static void AddTo(engine::Animator& animator);
};
