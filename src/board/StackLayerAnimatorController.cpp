/*
 * Each method looks up the animator reference at the call and passes 0.0 as the start time, so
 * calling again rewinds a state already playing.
 */
#include "board/StackLayerAnimatorController.h"

void StackLayerAnimatorController::PlayMergeAnimation() {
    if (engine::Animator* animator = stackLayerAnimator.get()) {
        animator->Play(MERGE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}

void StackLayerAnimatorController::PlayUpgradeAnimation() {
    if (engine::Animator* animator = stackLayerAnimator.get()) {
        animator->Play(UPGRADE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}
