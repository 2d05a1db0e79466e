/*
 * Pins the order of the phases within a frame through a shared trace of strings, then checks that
 * work scheduled by an object ends with that object. PhaseProbe notes the phases it receives
 * itself, while a victim, a renderer and several lambdas report through it the ones it cannot see.
 * Two frames are enough: the first shows the plain phases, the second has input, timers,
 * destruction and a scene switch all fall together.
 */
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using Trace = std::vector<std::string>;

constexpr double FRAME = HeadlessRunner::FRAME_SECONDS;

// Writes each phase it takes part in, prefixed with the frame number, into a shared trace.
class PhaseProbe : public Component {
  public:
    explicit PhaseProbe(Trace& trace) : trace_(trace) {}

    void Note(const std::string& what) {
        trace_.push_back(std::to_string(engine().time().frameCount()) + " " + what);
    }

    // The first wait ends in the second frame; the second one resumes later in that same frame,
    // after rendering.
    Routine WaitThenEndOfFrame() {
        co_await WaitForSeconds{2 * FRAME};
        Note("routine");
        co_await EndOfFrame{};
        Note("end of frame");
    }
    void Delayed() { Note("delayed call"); }

    // Lets the test ask for destruction and a scene load from the middle of the second frame's
    // Update; left empty, it is skipped.
    std::function<void()> onSecondUpdate;

  private:
    // Awake runs as the component is added, so the subscription stands before the test queues its
    // event.
    void Awake() override {
        fingerDown_ = engine().touch().OnFingerDown(*this, [this](const Finger&) { Note("input"); });
    }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        if (engine().time().frameCount() == 2 && onSecondUpdate) {
            onSecondUpdate();
        }
    }
    void LateUpdate() override { Note("late update"); }

    Trace& trace_;
    Subscription fingerDown_;
};

class Victim : public Component {
  public:
    explicit Victim(PhaseProbe& probe) : probe_(probe) {}

  private:
    // Goes through the probe, which must therefore still exist when the victim is destroyed.
    void OnDestroy() override { probe_.Note("destruction"); }
    PhaseProbe& probe_;
};

class RecordingRenderer final : public FrameRenderer {
  public:
    explicit RecordingRenderer(PhaseProbe& probe) : probe_(probe) {}
    void Render() override { probe_.Note("render"); }

  private:
    PhaseProbe& probe_;
};

struct TraceHolder {
    Trace trace;
};

// The trace has to be the first base: bases are destroyed in reverse, so the engine goes before
// the list it may still write to.
class FrameOrderTest : public TraceHolder, public EngineTest {};

TEST_F(FrameOrderTest, PhasesRunInTheirFixedOrderAndTweenCallbacksBeforeRoutinesDueTheSameFrame) {
    // With the fixed step equal to the frame, "fixed" appears exactly once in each frame.
    engine.time().SetFixedDeltaTime(FRAME);
    auto& probe = Create("probe").AddComponent<PhaseProbe>(trace);
    GameObject& victim = Create("victim");
    victim.AddComponent<Victim>(probe);
    RecordingRenderer renderer(probe);
    engine.SetRenderer(&renderer);
    engine.scenes().RegisterScene(0, "Next", [&](Engine&, SceneHandle) { probe.Note("scene switch"); });

    // All three timers fall due at the same moment and are set up in the reverse of the expected
    // order, so the order of the trace comes from the phases and not from the order of scheduling.
    probe.Invoke("Delayed", 2 * FRAME, &PhaseProbe::Delayed);
    probe.StartCoroutine(probe.WaitThenEndOfFrame());
    Tweens::DelayedCall(probe, 2 * FRAME, [&] { probe.Note("tween callback"); });
    probe.onSecondUpdate = [&] {
        // Both requests are made during Update but carried out later: the destruction after
        // LateUpdate, the scene switch at the very end of the frame.
        engine.Destroy(victim);
        engine.scenes().LoadScene("Next", LoadSceneMode::Additive);
    };

    runner.StepFrame();
    engine.touch().QueuePointerEvent(0, PointerPhase::Down, {10, 10});
    runner.StepFrame();
    // The renderer is a local of this test while the engine belongs to the fixture, so it is taken
    // off before it goes out of scope.
    engine.SetRenderer(nullptr);

    EXPECT_EQ(trace,
              (Trace{"1 start", "1 fixed", "1 update", "1 late update", "1 render",  //
                     "2 input", "2 fixed", "2 update", "2 tween callback", "2 routine", "2 delayed call",
                     "2 late update", "2 destruction", "2 render", "2 end of frame", "2 scene switch"}));
}

// Schedules one of everything on its own object.
class Busy : public Component {
  public:
    explicit Busy(int& ran) : ran_(ran) {}

    void ScheduleEverything() {
        Invoke("Ring", 0.1, &Busy::Ring);
        StartCoroutine(Wait());
        // The callback holds a bare pointer to this component, so it must not run once the
        // component is gone.
        Tweens::MoveY(transform(), 5.0f, 0.1).OnComplete([this] { ++ran_; });
        Tweens::DelayedCall(*this, 0.1, [this] { ++ran_; });
    }

  private:
    void Ring() { ++ran_; }
    Routine Wait() {
        co_await WaitForSeconds{0.1};
        ++ran_;
    }
    int& ran_;
};

TEST_F(FrameOrderTest, DestroyedObjectGetsNoneOfItsPendingWorkNorDoesTheObjectThatReusesItsSlot) {
    int ranForVictim = 0;
    int ranForNewcomer = 0;
    GameObject& victim = Create("victim");
    victim.AddComponent<Busy>(ranForVictim).ScheduleEverything();
    const ObjectId victimId = victim.id();
    // Gets the work under way without any of it falling due, as the victim's count must still be 0
    // at the end.
    runner.StepFrame();
    engine.DestroyImmediate(victim);

    GameObject& newcomer = Create("newcomer");
    EXPECT_EQ(newcomer.id().index, victimId.index) << "the freed slot is reused";
    // The newcomer schedules nothing itself, so a count or a movement on it could only come from
    // the victim's leftovers. The second that follows is ten times their delay.
    newcomer.AddComponent<Busy>(ranForNewcomer);
    runner.Advance(1.0);

    EXPECT_EQ(ranForVictim, 0);
    EXPECT_EQ(ranForNewcomer, 0);
    EXPECT_EQ(newcomer.transform().position().y, 0.0f);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
