#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The lose screen's way on: a consolation reward, then the same level in a fresh main scene. Its click is
// the Button on the same object.
class LoseContinueButton final : public engine::Component {
  public:
    static constexpr std::int32_t CONSOLATION_COINS = 100;

    // Disables the button so that a second tap does nothing, reports the failure once more, credits the
    // coins and starts loading the main scene in place of every scene.
    void ButtonClicked();

  private:
    void Awake() override;
};
