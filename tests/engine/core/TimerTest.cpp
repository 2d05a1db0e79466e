/*
 * Checks in which frame delayed calls and waiting routines fire, and what pausing, cancelling and
 * rescheduling do to them. Probe components record the engine's frame count whenever a timer
 * fires, and the tests step the engine and compare those records with exact frame numbers. Delayed
 * calls and scaled waits follow the scaled game clock, while realtime waits ignore the time scale.
 */
#include <vector>

#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using TimerTest = EngineTest;

// Notes the frame in which each of its timers fired.
class TimerProbe : public Component {
  public:
    std::vector<std::int64_t> invokeFrames;
    std::vector<std::int64_t> routineFrames;
    std::vector<std::int64_t> realtimeFrames;

    void Fire() { invokeFrames.push_back(engine().time().frameCount()); }

    Routine WaitScaled(double seconds) {
        co_await WaitForSeconds{seconds};
        routineFrames.push_back(engine().time().frameCount());
    }
    Routine WaitRealtime(double seconds) {
        co_await WaitForSecondsRealtime{seconds};
        realtimeFrames.push_back(engine().time().frameCount());
    }
};

struct TimerCase {
    double delay;
    double frameStep;
    double timeScale;
    // Frame count at which both timers must fire; the first step is frame 1.
    std::int64_t expectedFrame;
};

class TimerBoundaryTest : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerBoundaryTest, FiresOnTheFirstFrameWhoseClockReachesTheDueTime) {
    const TimerCase& c = GetParam();
    auto& probe = Create().AddComponent<TimerProbe>();
    engine.time().SetTimeScale(c.timeScale);
    probe.Invoke("Fire", c.delay, &TimerProbe::Fire);
    // The delayed call and the routine get the same delay, so both mechanisms must agree on the
    // frame.
    probe.StartCoroutine(probe.WaitScaled(c.delay));
    // 400 steps run well past the latest due frame, 120, so a timer that fired twice would leave a
    // second entry and fail the comparison.
    for (int frame = 0; frame < 400; ++frame) {
        engine.Step(c.frameStep);
    }
    EXPECT_EQ(probe.invokeFrames, std::vector<std::int64_t>{c.expectedFrame});
    EXPECT_EQ(probe.routineFrames, std::vector<std::int64_t>{c.expectedFrame});
}

// The game clock gains frameStep times timeScale per step. With a delay of 0.05 and steps of 1/30
// it reads about 0.033 and then 0.067, so frame 2 is the first to reach the due time. Steps such
// as 1/120 are not exact in binary, yet a sum that should equal the delay must not slip to the
// next frame.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TimerBoundaryTest,
    ::testing::Values(TimerCase{0.0, 1.0 / 120, 1.0, 1},    // zero delay: once, first frame
                      TimerCase{0.1, 1.0 / 120, 1.0, 12},   // 12 steps of 1/120 make 0.1
                      TimerCase{0.1, 1.0 / 60, 1.0, 6},     //
                      TimerCase{0.1, 1.0 / 120, 0.5, 24},   // half speed: twice the frames
                      TimerCase{0.2, 1.0 / 120, 2.0, 12},   // double speed
                      TimerCase{0.05, 1.0 / 30, 1.0, 2},    // due between two frames
                      TimerCase{1.0, 1.0 / 120, 1.0, 120},  //
                      TimerCase{2.5, 0.1, 1.0, 25}));       // long frames

TEST_F(TimerTest, TimeScaleZeroStopsScaledTimersButNotUnscaledOnes) {
    auto& probe = Create().AddComponent<TimerProbe>();
    probe.Invoke("Fire", 0.5, &TimerProbe::Fire);
    probe.StartCoroutine(probe.WaitScaled(0.5));
    probe.StartCoroutine(probe.WaitRealtime(0.5));
    engine.time().SetTimeScale(0.0);
    runner.Advance(2.0);
    EXPECT_TRUE(probe.invokeFrames.empty());
    EXPECT_TRUE(probe.routineFrames.empty());
    // 0.5 s at 120 frames per second is 60 frames, counted although the scale is zero.
    EXPECT_EQ(probe.realtimeFrames, std::vector<std::int64_t>{60});
    EXPECT_EQ(engine.time().time(), 0.0);

    engine.time().SetTimeScale(1.0);
    // No scaled time passed during the pause, so the full 0.5 s is still to run and both timers
    // fall due by the end of this advance.
    runner.Advance(0.5);
    EXPECT_EQ(probe.invokeFrames.size(), 1u);
    EXPECT_EQ(probe.routineFrames.size(), 1u);
}

// Cancels a sibling call and reschedules itself from inside its own callback.
class Rescheduler : public Component {
  public:
    int fired = 0;
    int siblingFired = 0;
    std::vector<std::int64_t> frames;

    // Runs three times in all: the first two runs schedule another with zero delay, and the third
    // does not.
    void Tick() {
        ++fired;
        frames.push_back(engine().time().frameCount());
        CancelInvoke("Sibling");
        if (fired < 3) {
            Invoke("Tick", 0.0, &Rescheduler::Tick);
        }
    }
    void Sibling() { ++siblingFired; }
};

TEST_F(TimerTest, CallbackCanCancelAndRescheduleFromInside) {
    auto& r = Create().AddComponent<Rescheduler>();
    // Both calls are due in the same frame and run in the order they were scheduled, so Tick must
    // come first to cancel Sibling in time.
    r.Invoke("Tick", 0.1, &Rescheduler::Tick);
    r.Invoke("Sibling", 0.1, &Rescheduler::Sibling);
    EXPECT_TRUE(r.IsInvoking("Sibling"));
    runner.Advance(1.0);
    EXPECT_EQ(r.fired, 3);
    EXPECT_EQ(r.siblingFired, 0) << "cancelled by the earlier call of the same frame";
    EXPECT_EQ(r.frames, (std::vector<std::int64_t>{12, 13, 14}))
        << "a call scheduled while calls run waits a frame";
    EXPECT_FALSE(r.IsInvoking("Tick"));
}

// Both names call the same method, so the counter tells the outcomes apart: 2 would mean the
// cancel did nothing, and 0 that it took both calls or that the inactive object was skipped.
TEST_F(TimerTest, InvokeFiresWhileInactiveAndCancelByNameStopsOnlyThatName) {
    auto& r = Create().AddComponent<Rescheduler>();
    r.Invoke("Sibling", 0.2, &Rescheduler::Sibling);
    r.Invoke("Other", 0.2, &Rescheduler::Sibling);
    r.CancelInvoke("Other");
    r.gameObject().SetActive(false);
    runner.Advance(0.5);
    EXPECT_EQ(r.siblingFired, 1);
}

}  // namespace
}  // namespace engine::testing
