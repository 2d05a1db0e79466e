#pragma once

#include <cstddef>
#include <deque>

#include "engine/base/RecordHistory.h"
#include "engine/haptics/HapticDevice.h"

namespace engine {

// Stands in for a vibration motor in headless runs and tests: always there, and it remembers what it was
// told.
class NullHapticDevice final : public HapticDevice {
  public:
    static constexpr std::size_t RECORD_CAPACITY = 1024;

    struct ReceivedRumble {
        float strength = 0.0f;
        int milliseconds = 0;
    };

    bool available() const override { return true; }
    void Rumble(float strength, int milliseconds) override { rumbles_.Add({strength, milliseconds}); }
    void StopRumble() override { ++stopCount_; }

    const std::deque<ReceivedRumble>& rumbles() const { return rumbles_.entries(); }
    int stopCount() const { return stopCount_; }

  private:
    RecordHistory<ReceivedRumble> rumbles_{RECORD_CAPACITY};
    int stopCount_ = 0;
};

}  // namespace engine
