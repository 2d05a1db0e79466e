/*
 * Checks how routines start, wait, stop and fail, using a Worker component whose routines leave
 * traces in counters and an event list. Each test starts routines on a worker, advances the engine
 * by whole frames through the fixture's runner and compares the traces. A routine runs up to its
 * first wait inside StartCoroutine, so the expected step counts are one higher than the frames
 * stepped.
 */
#include <stdexcept>
#include <vector>

#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using RoutineTest = EngineTest;

// Counts its own destruction, to see that a routine's locals are destroyed exactly once.
struct DestructionCounter {
    explicit DestructionCounter(int& count) : count_(&count) {}
    // A copy would add a second destruction and spoil the count.
    DestructionCounter(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++*count_; }
    int* count_;
};

class Worker : public Component {
  public:
    int steps = 0;
    int localsDestroyed = 0;
    bool flag = false;
    std::vector<std::string> events;

    // The loop never ends, so `local` is destroyed only when the suspended routine itself is
    // destroyed; that makes localsDestroyed show when a stop really freed it.
    Routine CountForever() {
        DestructionCounter local(localsDestroyed);
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        DestructionCounter local(localsDestroyed);
        ++steps;
        co_await NextFrame{};
        // The object is switched off while this routine is executing, so the routine cannot be
        // destroyed on the spot. It goes on to its next wait, which makes steps 2; the last
        // increment would make it 3 and must not happen.
        gameObject().SetActive(false);
        ++steps;
        co_await NextFrame{};
        ++steps;
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("the oven is cold");
    }
    Routine WaitsForFlag() {
        auto flagIsSet = [this] { return flag; };
        co_await WaitUntil{flagIsSet};
        events.push_back("flag");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        events.push_back("end of frame " + std::to_string(engine().time().frameCount()));
    }
};

TEST_F(RoutineTest, DeactivationStopsARoutineForGoodAndDestroysItsLocalsOnce) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.CountForever());
    EXPECT_EQ(worker.steps, 1) << "runs to its first wait at once";
    runner.StepFrames(3);
    EXPECT_EQ(worker.steps, 4);

    worker.gameObject().SetActive(false);
    EXPECT_EQ(worker.localsDestroyed, 1);
    worker.gameObject().SetActive(true);
    runner.StepFrames(3);
    // One step at the start and three frames gave 4; the three frames after reactivation add
    // nothing.
    EXPECT_EQ(worker.steps, 4) << "reactivation does not resume a stopped routine";
    EXPECT_EQ(worker.localsDestroyed, 1);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsAfterItsCurrentStep) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.StopsItself());
    runner.StepFrames(3);
    EXPECT_EQ(worker.steps, 2);
    EXPECT_EQ(worker.localsDestroyed, 1);
}

TEST_F(RoutineTest, StopByNameAndByHandle) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine("Count", worker.CountForever());
    const RoutineHandle second = worker.StartCoroutine(worker.CountForever());
    worker.StopCoroutine("Count");
    // Both routines come from the same function, so this shows that stopping by name leaves the
    // unnamed one alone.
    EXPECT_TRUE(engine.routines().IsRunning(second));
    worker.StopCoroutine(second);
    EXPECT_FALSE(engine.routines().IsRunning(second));
    EXPECT_EQ(worker.localsDestroyed, 2);
}

TEST_F(RoutineTest, ErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine("Throws", worker.Throws());
    worker.StartCoroutine(worker.CountForever());
    // The first frame resumes Throws past its wait and into the exception; the second shows that
    // the engine carries on afterwards.
    runner.StepFrames(2);
    EXPECT_TRUE(logged.Contains("Routine Throws stopped by an error: the oven is cold"));
    EXPECT_EQ(engine.routines().activeCount(), 1u);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.WaitsForFlag());
    runner.StepFrames(2);
    EXPECT_TRUE(worker.events.empty());
    // Set between frames, so the condition has to be noticed within the single frame that follows.
    worker.flag = true;
    runner.StepFrame();
    EXPECT_EQ(worker.events, std::vector<std::string>{"flag"});

    worker.events.clear();
    worker.StartCoroutine(worker.AtEndOfFrame());
    runner.StepFrame();
    // Two frames waiting, one for the flag and this one make it the fourth.
    EXPECT_EQ(worker.events, std::vector<std::string>{"end of frame 4"});
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
    auto& worker = Create("sleeping").AddComponent<Worker>();
    worker.gameObject().SetActive(false);
    const RoutineHandle handle = worker.StartCoroutine(worker.CountForever());
    EXPECT_TRUE(handle.IsNull());
    EXPECT_EQ(worker.steps, 0);
    // A started body would construct its counter and raise steps to 1 before the first wait; both
    // staying 0 shows that the routine was dropped before its first line.
    EXPECT_EQ(worker.localsDestroyed, 0) << "the body never ran";
    EXPECT_TRUE(logged.Contains("Could not start a routine on sleeping: the object is inactive"));
}

}  // namespace
}  // namespace engine::testing
