#include "tutorial/HandClickAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchInput.h"

void HandClickAnimatorController::Update() {
    engine::Animator* animator = handClickAnimator.get();
    if (animator == nullptr) {
        return;
    }
    for (const engine::Finger& finger : engine().touch().fingers()) {
        if (finger.id != PRIMARY_FINGER) {
            continue;
        }
        // A touch that starts and ends in one frame presses and lets go, in that order.
        if (finger.wentDownThisFrame) {
            animator->Play(PRESS_STATE, engine::Animator::BASE_LAYER, 0.0);
        }
        if (finger.wentUpThisFrame) {
            animator->Play(RELEASE_STATE, engine::Animator::BASE_LAYER, 0.0);
        }
    }
}
