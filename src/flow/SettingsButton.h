#pragma once

#include "engine/core/Component.h"

// The lobby's settings button: opens the settings pop-up and takes no taps until the pop-up closes. Its click
// is the Button on the same object.
class SettingsButton final : public engine::Component {
  public:
    void OpenSettingsUI();
    // Takes taps again.
    void Activate();
    // Freezes the game clock.
    void InvokeTime();

  private:
    void Awake() override;
};
