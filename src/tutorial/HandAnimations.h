#pragma once

namespace engine {
class Animator;
}

// The motions of the hand that follows the player's finger, played by an animator on the hand's object on
// its child "Glove". The hand shows only as the finger touches: it appears pressed in, shrunk a little
// towards its fingertip, springs back out as the finger leaves, lingers a moment and shrinks away. At rest
// it is not seen, so that it never stands about where the player last touched.
class HandAnimations final {
  public:
    HandAnimations() = delete;

    static constexpr const char* GLOVE_CHILD = "Glove";
    static constexpr const char* IDLE_STATE = "Hand Idle";
    static constexpr double PRESS_SECONDS = 0.08;
    static constexpr double RELEASE_SECONDS = 0.2;
    // After the release: how long the hand stays, then how long it takes to shrink away.
    static constexpr double LINGER_SECONDS = 0.3;
    static constexpr double VANISH_SECONDS = 0.2;
    // The glove's scale while pressed.
    static constexpr float PRESSED_SCALE = 0.85f;

    // Adds the rest first (the default), then "Hand Release" and "Hand Press"; none loops.
    static void AddTo(engine::Animator& animator);
};
