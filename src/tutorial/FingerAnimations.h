#pragma once

namespace engine {
class Animator;
}

// The motions of a tutorial's finger, played by an animator on the finger's object on its child "Hand":
// a slow hover while it waits, a tap on the point it shows, and a swipe left and right that says "turn the
// table". The trigger "Tap" leads from any motion into the tap.
class FingerAnimations final {
  public:
    FingerAnimations() = delete;

    static constexpr const char* HAND_CHILD = "Hand";
    static constexpr const char* IDLE_STATE = "Finger_Idle";
    static constexpr const char* TAP_STATE = "Finger_Tap";
    static constexpr const char* LEFT_RIGHT_STATE = "Finger_LeftRightMovement";
    static constexpr const char* TAP_TRIGGER = "Tap";
    // Canvas units the swipe goes to either side of the middle.
    static constexpr float SWIPE_REACH = 170.0f;

    // Adds the three states, the hover first (the default), and the trigger's transition.
    static void AddTo(engine::Animator& animator);
};
