/*
 * Feeds made-up frame times to a meter and checks the summary it returns once about a second of
 * them has built up. Frame time and work time go in separately, and after a report the counting
 * starts afresh.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/sdl/FrameTimeMeter.h"

namespace engine {
namespace {

// Adds `count` frames of these times and returns the report the last one gave, if any.
std::optional<FrameTimeReport> AddFrames(FrameTimeMeter& meter, int count, double frameSeconds,
                                         double workSeconds) {
    std::optional<FrameTimeReport> report;
    for (int i = 0; i < count; ++i) {
        report = meter.Add(frameSeconds, workSeconds);
        // A report before the last frame means the meter's second ended too soon. Without this
        // check the next Add would overwrite it unseen.
        if (report && i + 1 < count) {
            ADD_FAILURE() << "reported after " << i + 1 << " frames";
        }
    }
    return report;
}

TEST(FrameTimeMeterTest, ReportsOnceASecondOfFramesHasPassed) {
    FrameTimeMeter meter;
    const std::optional<FrameTimeReport> report = AddFrames(meter, 120, 1.0 / 120.0, 0.002);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->frames, 120);
    EXPECT_NEAR(report->framesPerSecond, 120.0, 1e-6);
    EXPECT_NEAR(report->averageFrameMilliseconds, 1000.0 / 120.0, 1e-6);
    EXPECT_NEAR(report->worstFrameMilliseconds, 1000.0 / 120.0, 1e-6);
    EXPECT_NEAR(report->averageWorkMilliseconds, 2.0, 1e-9);
    EXPECT_EQ(report->ToText(), "120 fps, frame 8.3 ms (worst 8.3), work 2.0 ms");
}

TEST(FrameTimeMeterTest, EachReportCoversOnlyItsOwnFramesAndShowsTheSlowest) {
    FrameTimeMeter meter;
    ASSERT_TRUE(AddFrames(meter, 60, 1.0 / 60.0, 0.01).has_value());
    // The slow frame opens the second report. With 54 frames of 1/60 s it makes 0.1 + 0.9 = 1 s
    // over 55 frames, so the average is about 18.2 ms and the worst 100 ms; the first 60 frames
    // must not count.
    EXPECT_FALSE(meter.Add(0.1, 0.05).has_value());
    const std::optional<FrameTimeReport> report = AddFrames(meter, 54, 1.0 / 60.0, 0.01);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->frames, 55);
    EXPECT_NEAR(report->worstFrameMilliseconds, 100.0, 1e-9);
    EXPECT_NEAR(report->averageFrameMilliseconds, 1000.0 * (0.1 + 54.0 / 60.0) / 55.0, 1e-9);
    EXPECT_NEAR(report->framesPerSecond, 55.0 / (0.1 + 54.0 / 60.0), 1e-9);
}

}  // namespace
}  // namespace engine
