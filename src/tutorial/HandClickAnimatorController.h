#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Presses the drawn hand down as the player's main finger (the mouse's button) touches, and lets it go as
// it leaves: "Hand Press" and "Hand Release" from their start, in the frame each happens.
class HandClickAnimatorController final : public engine::Component {
  public:
    static constexpr const char* PRESS_STATE = "Hand Press";
    static constexpr const char* RELEASE_STATE = "Hand Release";
    // The first finger down, and the mouse.
    static constexpr int PRIMARY_FINGER = 0;

    engine::Ref<engine::Animator> handClickAnimator;

  private:
    void Update() override;
};
