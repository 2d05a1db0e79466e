#pragma once

#include "engine/haptics/HapticDevice.h"

namespace engine {

// The phone's vibration motor through the browser's Vibration API, where the browser has one (Android's
// browsers do; others leave the game without haptics).
class WebHapticDevice final : public HapticDevice {
  public:
    WebHapticDevice();

    bool available() const override { return available_; }
    void Rumble(float strength, int milliseconds) override;
    void StopRumble() override;

  private:
    bool available_ = false;
};

}  // namespace engine
