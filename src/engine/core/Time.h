#pragma once

#include <cstdint>

namespace engine {

// Timers compare absolute due times against the clock; this tolerance keeps sums of 1/120 s steps from
// missing a due time by a rounding error.
inline constexpr double DUE_TOLERANCE = 1e-9;
inline bool IsDue(double clock, double due) {
    return clock + DUE_TOLERANCE >= due;
}

// The engine's clocks. They advance only when the engine steps a frame; nothing reads the system clock.
class Time {
  public:
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double timeScale() const { return timeScale_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Negative scales are treated as 0: the game clock never runs backwards.
    void SetTimeScale(double scale) { timeScale_ = scale > 0.0 ? scale : 0.0; }
    void SetFixedDeltaTime(double step) { fixedDeltaTime_ = step > 0.0 ? step : fixedDeltaTime_; }

  private:
    friend class Engine;

    void Advance(double unscaledDelta) {
        unscaledDeltaTime_ = unscaledDelta > 0.0 ? unscaledDelta : 0.0;
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        unscaledTime_ += unscaledDeltaTime_;
        time_ += deltaTime_;
        ++frameCount_;
    }

    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double fixedDeltaTime_ = 0.02;
    double fixedTime_ = 0.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
