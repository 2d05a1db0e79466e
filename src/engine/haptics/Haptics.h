#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/base/RecordHistory.h"
#include "engine/haptics/HapticDevice.h"
#include "engine/haptics/HapticTypes.h"

namespace engine {

// Plays vibration presets on a device, behind the player's on/off switch. A preset is a short pattern of
// pulses: the first starts at once, later ones when Advance has moved the clock past their start.
class Haptics final {
  public:
    static constexpr std::size_t RECORD_CAPACITY = 1024;

    // A null device means there is no motor: requests are recorded as not delivered.
    explicit Haptics(std::shared_ptr<HapticDevice> device);

    static HapticPattern PatternFor(HapticType type);

    // A new request cuts short the pattern still playing, as on a phone.
    void Play(HapticType type);
    // Called once a frame with the real time that passed.
    void Advance(double unscaledDeltaTime);

    // Switching off also stops a pattern that is playing; while off, nothing reaches the device.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // The most recent requests, oldest first.
    const std::deque<HapticRecord>& records() const { return records_.entries(); }
    std::uint64_t requestCount() const { return requestCount_; }

  private:
    void StartDuePulses();

    std::shared_ptr<HapticDevice> device_;
    bool enabled_ = true;
    HapticPattern pattern_;
    std::size_t nextPulse_ = 0;
    double elapsed_ = 0.0;
    double nextPulseAt_ = 0.0;
    std::uint64_t requestCount_ = 0;
    RecordHistory<HapticRecord> records_{RECORD_CAPACITY};
};

}  // namespace engine
