#pragma once

#include <optional>
#include <string>

namespace engine {

// A second's worth of frames.
struct FrameTimeReport {
    int frames = 0;
    double framesPerSecond = 0.0;
    // From one frame to the next, waiting for the display included.
    double averageFrameMilliseconds = 0.0;
    double worstFrameMilliseconds = 0.0;
    // The engine's own work in a frame (update and drawing), without the waiting.
    double averageWorkMilliseconds = 0.0;

    // "120 fps, frame 8.3 ms (worst 9.1), work 2.4 ms"
    std::string ToText() const;
};

// Adds up frame times and reports on them once a second.
class FrameTimeMeter {
  public:
    static constexpr double REPORT_SECONDS = 1.0;

    // One frame's times in seconds. Returns a report on the frames since the last one once they add up to
    // REPORT_SECONDS.
    std::optional<FrameTimeReport> Add(double frameSeconds, double workSeconds);

  private:
    int frames_ = 0;
    double frameTotal_ = 0.0;
    double worstFrame_ = 0.0;
    double workTotal_ = 0.0;
};

}  // namespace engine
