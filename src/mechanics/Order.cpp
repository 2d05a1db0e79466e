/*
 * Runs one card's reactions through tweens and its animator. Finishing is a chain of callbacks:
 * FillSlider waits, ShowFilling shows and fills the bar, and PlayComplete starts the completion
 * state only once the fill has ended.
 */
#include "mechanics/Order.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void Order::ActivateOrderNumber(std::int32_t orderNumber) {
    engine::SetActiveIfAlive(orderNumberGroup, true);
    if (engine::Text* text = orderNumberText.get()) {
        text->SetText(std::to_string(orderNumber + 1));
    }
}

void Order::FillSlider() {
    engine::Tweens::DelayedCall(
        *this, FILL_DELAY, [this] { ShowFilling(); }, true);
}

void Order::ShowFilling() {
    // The slider is looked up after the delay, not before it. Without one the chain stops here and
    // the completion animation does not play either.
    engine::Slider* slider = orderSlider.get();
    if (slider == nullptr) {
        return;
    }
    slider->gameObject().SetActive(true);
    engine::UiTweens::Value(*slider, 1.0f, FILL_DURATION).SetTarget(*this).OnComplete([this] {
        PlayComplete();
    });
}

void Order::PlayComplete() {
    if (engine::Animator* animator = orderAnimator.get()) {
        animator->Play(ORDER_COMPLETE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
}

void Order::AnimateLayerArrival(std::int32_t layerNumber, bool last) {
    float tilt = 0.0f;
    if (!last) {
        // Layer 3 tilts the card to +3 degrees and layer 4 to -3; the last layer takes 0 whatever
        // its number.
        tilt = layerNumber % 2 != 0 ? ARRIVAL_TILT : -ARRIVAL_TILT;
    }
    engine::Tweens::RotateLocal(transform(), glm::vec3(0.0f, 0.0f, tilt), ARRIVAL_STEP);
    engine::Tweens::Scale(transform(), ARRIVAL_SWELL, ARRIVAL_STEP)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(
            [this] { engine::Tweens::Scale(transform(), 1.0f, ARRIVAL_STEP).SetEase(engine::Ease::InQuad); });
    PlayArriveParticles();
}

void Order::PlayArriveParticles() {
    if (engine::ParticleSystem* particles = layerArriveParticles.get()) {
        particles->Play();
    }
}

void Order::TransformRotate(const glm::vec3& rotation, bool /*isRelative*/) {
    // The tween takes an end angle, so the present angles are added first: a card at 3 degrees
    // given 5 turns to 8.
    engine::Tweens::RotateLocal(transform(), transform().localEulerAngles() + rotation, ARRIVAL_STEP);
}
