#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The win screen's rewarded offer: "Double coins", shown while a rewarded video is available and the player
// has not continued yet. A video watched to its reward credits the win's coins once more, once; while its
// result is awaited the continue button waits too, so the reward always finds this scene.
class DoubleCoinsOffer final : public engine::Component {
  public:
    static constexpr const char* PLACEMENT = "double_coins";

    // The offer's button, shown and hidden by the offer.
    engine::Ref<engine::GameObject> offerButton;
    engine::Ref<engine::Button> continueButton;
    // The win's "+N" coins, which the reward doubles.
    engine::Ref<engine::Text> amountText;
    std::int32_t reward = 0;

    bool credited() const { return credited_; }
    bool awaitingResult() const { return awaitingResult_; }

    void OfferClicked();

  private:
    void Awake() override;
    void Update() override;
    void OnResult(bool earned);
    bool ShouldShow() const;

    bool credited_ = false;
    bool awaitingResult_ = false;
};
