/*
 * Accumulates frame and work times until they fill a report period, then returns the averages and
 * starts from zero.
 */
#include "engine/platform/sdl/FrameTimeMeter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"

namespace engine {

std::string FrameTimeReport::ToText() const {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f fps, frame %.1f ms (worst %.1f), work %.1f ms", framesPerSecond,
                  averageFrameMilliseconds, worstFrameMilliseconds, averageWorkMilliseconds);
    return text;
}

std::optional<FrameTimeReport> FrameTimeMeter::Add(double frameSeconds, double workSeconds) {
    ++frames_;
    frameTotal_ += frameSeconds;
    worstFrame_ = std::max(worstFrame_, frameSeconds);
    workTotal_ += workSeconds;
    if (!IsDue(frameTotal_, REPORT_SECONDS)) {
        return std::nullopt;
    }
    const double count = frames_;
    // 100 frames totalling 1 s, with 0.3 s of work, give 100 fps, a 10 ms average frame and 3 ms
    // of work. The total is at about REPORT_SECONDS or more here, so the division is sound.
    FrameTimeReport report{frames_, count / frameTotal_, 1000.0 * frameTotal_ / count, 1000.0 * worstFrame_,
                           1000.0 * workTotal_ / count};
    *this = FrameTimeMeter();
    return report;
}

}  // namespace engine
