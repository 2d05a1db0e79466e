/*
 * Plays the coin icon's bounce from its start under the state name MonitorSoft defines, so this
 * animator needs that state too.
 */
#include "flow/PersistantCanvas.h"

#include "engine/animation/Animator.h"
#include "flow/MonitorSoft.h"

void PersistantCanvas::SoftBounce() {
    if (engine::Animator* animator = softBounceAnimator.get()) {
        animator->Play(MonitorSoft::BOUNCE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}
