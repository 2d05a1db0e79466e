/*
 * Follows routines from their start to their end, whichever way they end: stopped by deactivation,
 * by name or by handle, by an error, or with the component they run on. Worker holds the routine
 * bodies and records steps, events and destroyed locals, so a test starts a body, steps frames and
 * reads the counters. A routine runs to its first wait when started and once more in each
 * following frame if it waits with NextFrame, which gives the expected step counts. The error
 * cases are one test run over a table of bodies and log lines.
 */
#include <ostream>
#include <stdexcept>
#include <vector>

#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using RoutineTest = EngineTest;

// Counts its own destruction, to see that a routine's locals are destroyed exactly once.
struct DestructionCounter {
    // Keeps the address of the count, so the counter has to outlive the routine; here it is a
    // member of the Worker.
    explicit DestructionCounter(int& count) : count_(&count) {}
    // A copy would be destroyed too and add a second count for one local.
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

    Routine CountForever() {
        // Declared before the first wait, so it exists as soon as the body has started and goes
        // when the routine ends, by whichever way.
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
        // Switches off the object from within its own routine. The body goes on to its next wait,
        // so the step after this line still counts, and the one after that wait does not.
        gameObject().SetActive(false);
        ++steps;
        co_await NextFrame{};
        ++steps;
    }
    Routine ThrowsAnError() {
        DestructionCounter local(localsDestroyed);
        co_await NextFrame{};
        throw std::runtime_error("the oven is cold");
    }
    Routine ThrowsSomethingElse() {
        DestructionCounter local(localsDestroyed);
        co_await NextFrame{};
        // Not a std::exception, so there is no message to read and the log can only speak of an
        // unknown error.
        throw 7;
    }
    Routine WaitsOnAFailingCondition() {
        DestructionCounter local(localsDestroyed);
        // Throws from the condition and not from the body, so the error arises in the scheduler's
        // check. The step after the wait must never be reached.
        auto timerIsUp = []() -> bool { throw std::runtime_error("no timer"); };
        co_await WaitUntil{timerIsUp};
        ++steps;
    }
    Routine WaitsOnAConditionThrowingSomethingElse() {
        DestructionCounter local(localsDestroyed);
        auto timerIsUp = []() -> bool { throw 7; };
        co_await WaitUntil{timerIsUp};
        ++steps;
    }
    Routine WaitsForFlag() {
        auto flagIsSet = [this] { return flag; };
        co_await WaitUntil{flagIsSet};
        events.push_back("flag");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        // Writes the frame number, to show that the wait ends within the frame it was started for
        // and not in the next.
        events.push_back("end of frame " + std::to_string(engine().time().frameCount()));
    }
};

TEST_F(RoutineTest, DeactivationStopsARoutineForGoodAndDestroysItsLocalsOnce) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.CountForever());
    EXPECT_EQ(worker.steps, 1) << "runs to its first wait at once";
    // One step on starting plus one in each of three frames makes 4.
    runner.StepFrames(3);
    EXPECT_EQ(worker.steps, 4);

    worker.gameObject().SetActive(false);
    EXPECT_EQ(worker.localsDestroyed, 1);
    worker.gameObject().SetActive(true);
    runner.StepFrames(3);
    EXPECT_EQ(worker.steps, 4) << "reactivation does not resume a stopped routine";
    EXPECT_EQ(worker.localsDestroyed, 1);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsAfterItsCurrentStep) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.StopsItself());
    // One step at the start and one in the first frame. The other two frames would bring a third
    // if the routine were still alive.
    runner.StepFrames(3);
    EXPECT_EQ(worker.steps, 2);
    EXPECT_EQ(worker.localsDestroyed, 1);
}

TEST_F(RoutineTest, StopByNameAndByHandle) {
    auto& worker = Create().AddComponent<Worker>();
    // Both routines have the same body on the same component; only this one carries a name, so
    // stopping by name must leave the other running.
    worker.StartCoroutine("Count", worker.CountForever());
    const RoutineHandle second = worker.StartCoroutine(worker.CountForever());
    worker.StopCoroutine("Count");
    EXPECT_TRUE(engine.routines().IsRunning(second));
    worker.StopCoroutine(second);
    EXPECT_FALSE(engine.routines().IsRunning(second));
    EXPECT_EQ(worker.localsDestroyed, 2);
}

// Counts the frames that got as far as LateUpdate.
class FrameEnds : public Component {
  public:
    int count = 0;

  private:
    // LateUpdate comes after the routines have had their turn, so a frame cut short by an error
    // would be missing from the count.
    void LateUpdate() override { ++count; }
};

// One way for a routine to fail, with the name it is started under and the log line wanted.
struct RoutineErrorCase {
    const char* name;
    // A pointer to a Worker member, so the same test can start any of the failing bodies.
    Routine (Worker::*routine)();
    const char* routineName;
    const char* logLine;

    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
    friend void PrintTo(const RoutineErrorCase& c, std::ostream* out) { *out << c.name; }
};

class RoutineErrorTest : public RoutineTest, public ::testing::WithParamInterface<RoutineErrorCase> {};

TEST_P(RoutineErrorTest, IsLoggedWithTheObjectAndStopsOnlyThatRoutineAsTheFrameGoesOn) {
    const RoutineErrorCase& c = GetParam();
    auto& failing = Create("Oven").AddComponent<Worker>();
    auto& counting = Create("Mixer").AddComponent<Worker>();
    const auto& frameEnds = Create("Clock").AddComponent<FrameEnds>();
    // Called through the member pointer to create the routine, which then runs as far as its first
    // wait.
    const RoutineHandle doomed = failing.StartCoroutine(c.routineName, (failing.*c.routine)());
    // Started after the failing one, so it runs later in the same loop.
    counting.StartCoroutine(counting.CountForever());

    for (int frame = 0; frame < 3; ++frame) {
        // The error must stay inside the scheduler; had it escaped, the later checks would mean
        // nothing, so the test ends here.
        ASSERT_NO_THROW(runner.StepFrame());
    }

    EXPECT_EQ(logged.Count(c.logLine), 1u);
    // The error must also be the last thing logged, as nothing after it in the three frames may
    // complain.
    EXPECT_EQ(logged.entries().back().level, LogLevel::Error);
    EXPECT_FALSE(engine.routines().IsRunning(doomed));
    EXPECT_EQ(failing.localsDestroyed, 1);
    // The failing bodies add a step only after the wait that throws, or not at all, so any step
    // means one was resumed.
    EXPECT_EQ(failing.steps, 0);
    EXPECT_EQ(counting.steps, 4) << "the other routine ran in every frame, that of the error too";
    EXPECT_EQ(frameEnds.count, 3);
    EXPECT_EQ(engine.routines().activeCount(), 1u);

    // Two steps are due: one on starting and one in the frame that follows.
    failing.StartCoroutine(failing.CountForever());
    runner.StepFrame();
    EXPECT_EQ(failing.steps, 2) << "the scheduler takes new routines after the error";
}

// Crosses the place of the throw, body or wait condition, with the kind of thing thrown. A
// std::exception has its message in the line, anything else gives the unknown error wording.
INSTANTIATE_TEST_SUITE_P(
    Errors, RoutineErrorTest,
    ::testing::Values(RoutineErrorCase{"body throws an exception", &Worker::ThrowsAnError, "Bake",
                                       "Routine Bake on Oven stopped by an error: the oven is cold"},
                      RoutineErrorCase{"unnamed body throws something else", &Worker::ThrowsSomethingElse, "",
                                       "A routine on Oven stopped by an unknown error"},
                      RoutineErrorCase{"wait condition throws an exception",
                                       &Worker::WaitsOnAFailingCondition, "Bake",
                                       "Routine Bake on Oven stopped by an error: no timer"},
                      RoutineErrorCase{"wait condition throws something else",
                                       &Worker::WaitsOnAConditionThrowingSomethingElse, "Bake",
                                       "Routine Bake on Oven stopped by an unknown error"}),
    ByCaseName());

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    auto& worker = Create().AddComponent<Worker>();
    worker.StartCoroutine(worker.WaitsForFlag());
    runner.StepFrames(2);
    EXPECT_TRUE(worker.events.empty());
    // Set between frames, so it is the next check of the condition that sees it.
    worker.flag = true;
    runner.StepFrame();
    EXPECT_EQ(worker.events, std::vector<std::string>{"flag"});

    worker.events.clear();
    worker.StartCoroutine(worker.AtEndOfFrame());
    runner.StepFrame();
    // Two frames waiting, one to see the flag and this one make 4.
    EXPECT_EQ(worker.events, std::vector<std::string>{"end of frame 4"});
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
    auto& worker = Create("sleeping").AddComponent<Worker>();
    worker.gameObject().SetActive(false);
    // The call creates the routine, but its body waits to be started. As the start is refused, no
    // local is ever built, so none is destroyed.
    const RoutineHandle handle = worker.StartCoroutine(worker.CountForever());
    EXPECT_TRUE(handle.IsNull());
    EXPECT_EQ(worker.steps, 0);
    EXPECT_EQ(worker.localsDestroyed, 0) << "the body never ran";
    EXPECT_TRUE(logged.Contains("Could not start a routine on sleeping: the object is inactive"));
}

TEST_F(RoutineTest, ARoutineWhoseBodyBelongsToAnotherComponentEndsWhenThatOneIsDestroyed) {
    auto& starter = Create("Plate").AddComponent<Worker>();
    auto* body = &Create("Wave").AddComponent<Worker>();
    // The routine is started on one component while its body uses the `this` of another. Resuming
    // it after that other is gone would touch a dead object, so it must end although its starter
    // lives on.
    const RoutineHandle handle = starter.StartCoroutine(body->CountForever());
    runner.StepFrame();
    ASSERT_EQ(body->steps, 2);

    // From here `body` dangles, so only the engine's own records are asked.
    engine.DestroyImmediate(body->gameObject());
    runner.StepFrames(2);
    EXPECT_FALSE(engine.routines().IsRunning(handle));
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, ARoutineWrittenAsALambdaWithoutCapturesRunsOnTheComponentItIsGiven) {
    auto& worker = Create().AddComponent<Worker>();
    // The Worker comes in as a parameter, and the reference is kept with the routine. A capture
    // would be kept in the lambda object instead, and be lost with it while the routine still
    // runs.
    const auto countFrames = [](Worker& self) -> Routine {
        for (;;) {
            ++self.steps;
            co_await NextFrame{};
        }
    };
    worker.StartCoroutine(countFrames(worker));
    runner.StepFrames(2);
    EXPECT_EQ(worker.steps, 3);
    // The routine is tied to the component passed in, so destroying that ends it like a member
    // routine.
    engine.DestroyImmediate(worker.gameObject());
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
