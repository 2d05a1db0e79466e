#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The coin counter: the balance in digits beside a coin icon that bounces whenever it changes.
class MonitorSoft final : public engine::Component {
  public:
    // The icon's animator state that bounces it once.
    static constexpr const char* BOUNCE_STATE = "monitor_soft_bounce";

    engine::Ref<engine::Text> softAmountText;
    engine::Ref<engine::Animator> softIconAnimator;

    // Shows every digit of the amount, ungrouped and unshortened, then bounces the icon.
    void SetSoftAmount(std::int32_t amount);
    void BounceIcon();
};
