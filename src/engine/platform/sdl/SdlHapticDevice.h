#pragma once

#include <memory>

#include "engine/haptics/HapticDevice.h"

namespace engine {

class Log;

// Rumble through SDL: the first game controller if it can rumble, else the first haptic device with rumble.
// With neither it reports itself unavailable and ignores every request. Devices plugged in later are not
// picked up.
class SdlHapticDevice final : public HapticDevice {
  public:
    // The log is borrowed for the constructor only.
    explicit SdlHapticDevice(Log& log);
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    bool available() const override;
    void Rumble(float strength, int milliseconds) override;
    void StopRumble() override;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
