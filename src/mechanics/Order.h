#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// One order card of the orders panel, showing one target cake. When the cake is finished its progress bar
// fills and the card plays its completion animation.
class Order final : public engine::Component {
  public:
    static constexpr const char* ORDER_COMPLETE_STATE = "OrderUI_Complete";
    // From FillSlider, on the real clock, until the bar starts to fill; then how long it fills.
    static constexpr double FILL_DELAY = 0.5;
    static constexpr double FILL_DURATION = 0.5;
    // A layer arriving at the card tilts it by this much, swells it by this much, each over ARRIVAL_STEP.
    static constexpr float ARRIVAL_TILT = 3.0f;
    static constexpr float ARRIVAL_SWELL = 1.05f;
    static constexpr double ARRIVAL_STEP = 0.02;

    // The completion mark, hidden as the card is made; the completion animation shows it.
    engine::Ref<engine::GameObject> orderComplete;
    engine::Ref<engine::Animator> orderAnimator;
    // The progress bar's holder; set by the scene only.
    engine::Ref<engine::GameObject> orderSliderGroup;
    // The progress bar, hidden until the card's cake is finished.
    engine::Ref<engine::Slider> orderSlider;
    // The holder of the order number, shown in Ordered levels.
    engine::Ref<engine::GameObject> orderNumberGroup;
    engine::Ref<engine::Text> orderNumberText;
    engine::Ref<engine::ParticleSystem> layerArriveParticles;

    // Shows the order number: orderNumber + 1.
    void ActivateOrderNumber(std::int32_t orderNumber);
    // FILL_DELAY later (real time) the bar shows and fills to 1 over FILL_DURATION; then the card plays
    // ORDER_COMPLETE_STATE.
    void FillSlider();
    // A jolt as one layer of a cake arrives: the card tilts one way for odd layer numbers and the other for
    // even ones (upright again for the last layer), swells and settles, and puffs its particles.
    void AnimateLayerArrival(std::int32_t layerNumber, bool last);
    void PlayArriveParticles();
    // Turns the card by `rotation` (degrees) on top of its rotation now, over ARRIVAL_STEP; isRelative
    // makes no difference.
    void TransformRotate(const glm::vec3& rotation, bool isRelative);
    // The card needs nothing more once its order is done: FillSlider has shown it.
    void OrderCompleted() {}

  private:
    void ShowFilling();
    void PlayComplete();
};
