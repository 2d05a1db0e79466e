#pragma once

#include <chrono>

namespace engine {

// Keeps frames from coming faster than a frame rate. It sleeps most of a wait away and spins through the
// last bit, which a sleep would overshoot. A frame that ran late starts the count afresh rather than being
// made up for with a burst of short ones.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds SPIN_TIME{1000};

    // A rate of 0 or less never waits.
    explicit FramePacer(double framesPerSecond = 0.0) { SetFrameRate(framesPerSecond); }
    void SetFrameRate(double framesPerSecond);

    // Returns once a frame period has passed since the previous frame ended.
    void Wait();

  private:
    Clock::duration period_{};
    Clock::time_point lastFrameEnd_{};
};

}  // namespace engine
