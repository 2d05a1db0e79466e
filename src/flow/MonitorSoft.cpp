/*
 * Writes the coin amount into the counter's text, then plays the icon's bounce; a missing text or
 * animator skips only its own step.
 */
#include "flow/MonitorSoft.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

void MonitorSoft::SetSoftAmount(std::int32_t amount) {
    if (engine::Text* text = softAmountText.get()) {
        text->SetText(std::to_string(amount));
    }
    BounceIcon();
}

void MonitorSoft::BounceIcon() {
    if (engine::Animator* animator = softIconAnimator.get()) {
        animator->Play(BOUNCE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}
