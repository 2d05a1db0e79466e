#pragma once

namespace engine {

// Something that can vibrate: a phone's motor, a game controller, or a stand-in that only records.
class HapticDevice {
  public:
    virtual ~HapticDevice() = default;

    virtual bool available() const = 0;
    // Vibrates at `strength` 0..1 for `milliseconds`, replacing any vibration under way.
    virtual void Rumble(float strength, int milliseconds) = 0;
    virtual void StopRumble() = 0;
};

}  // namespace engine
