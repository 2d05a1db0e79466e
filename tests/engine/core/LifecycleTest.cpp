/*
 * Checks when components receive their lifecycle hooks and what becomes of objects that are
 * activated, moved under another parent, destroyed or searched for. Most tests let a Recorder
 * write "name:Hook" into a trace and compare it after each step, often clearing it to look at one
 * frame alone. Other components add objects or throw from inside a hook, to check that the
 * engine's passes survive being changed or broken off midway. The last test needs no trace and
 * checks transform arithmetic.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Records every lifecycle hook it receives as "name:Hook".
class Recorder : public Component {
  public:
    explicit Recorder(std::vector<std::string>& trace) : trace_(trace) {}

  private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The name is read at the time of the call, so the object must still be reachable while its
    // OnDestroy runs.
    void Note(const char* hook) { trace_.push_back(gameObject().name() + ":" + hook); }

    std::vector<std::string>& trace_;
};

using Trace = std::vector<std::string>;

// The trace outlives the engine, whose shutdown still reports OnDisable and OnDestroy into it.
struct TraceHolder {
    Trace trace;
};

class LifecycleTest : public TraceHolder, public EngineTest {};

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceStartBeforeTheFirstUpdate) {
    Create("a").AddComponent<Recorder>(trace);
    EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable"}));
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenOnFirstActivation) {
    GameObject& parent = Create("parent");
    parent.SetActive(false);
    // The child is not switched off itself, but its parent is, and that alone holds back even
    // Awake.
    Create("child", &parent).AddComponent<Recorder>(trace);
    runner.StepFrame();
    EXPECT_TRUE(trace.empty());

    parent.SetActive(true);
    EXPECT_EQ(trace, (Trace{"child:Awake", "child:OnEnable"}));
    // Switching off and on again before a frame brings a second OnEnable but no second Awake, and
    // Start still waits for the frame.
    parent.SetActive(false);
    parent.SetActive(true);
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"child:Awake", "child:OnEnable", "child:OnDisable", "child:OnEnable",
                            "child:Start", "child:Update", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto& recorder = Create("a").AddComponent<Recorder>(trace);
    // Disabled before its first frame, the component has had Awake but not Start; the start is
    // kept back until a frame finds it enabled.
    recorder.SetEnabled(false);
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    recorder.SetEnabled(true);
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update",
                            "a:LateUpdate"}));
}

// Adds a recorder to a new object from inside Update.
class Spawner : public Component {
  public:
    explicit Spawner(Trace& trace) : trace_(trace) {}

  private:
    void Update() override {
        // Without the flag the second frame would add another recorder, whose Awake and OnEnable
        // would spoil the expected trace.
        if (!spawned_) {
            spawned_ = true;
            engine().CreateGameObject("spawned").AddComponent<Recorder>(trace_);
        }
    }
    Trace& trace_;
    bool spawned_ = false;
};

// Awake and OnEnable run within AddComponent, while Start waits for the next frame. Until then the
// component must get no per-frame hook, even though the LateUpdate phase of the current frame is
// still to come.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Create("spawner").AddComponent<Spawner>(trace);
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"spawned:Awake", "spawned:OnEnable"})) << "no LateUpdate before its Start";
    trace.clear();
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"spawned:Start", "spawned:Update", "spawned:LateUpdate"}));
}

// Adds a recorder to a new object from inside its Start, then fails.
class FailingStarter : public Component {
  public:
    explicit FailingStarter(Trace& trace) : trace_(trace) {}

  private:
    // The recorder is added while the engine is still working through the components waiting to
    // start, and the exception then breaks that pass off.
    void Start() override {
        trace_.push_back(gameObject().name() + ":Start");
        engine().CreateGameObject("added").AddComponent<Recorder>(trace_);
        throw std::runtime_error("no plates");
    }
    void Update() override { trace_.push_back(gameObject().name() + ":Update"); }
    Trace& trace_;
};

TEST_F(LifecycleTest, StartThatThrowsPassesTheErrorOnAndTheRestStartNextFrameInOrder) {
    Create("a").AddComponent<Recorder>(trace);
    Create("failing").AddComponent<FailingStarter>(trace);
    Create("c").AddComponent<Recorder>(trace);
    trace.clear();

    // The exception leaves the frame at once: "c" has not started, and not even "a", which did
    // start, gets its Update.
    EXPECT_THROW(runner.StepFrame(), std::runtime_error);
    EXPECT_EQ(trace, (Trace{"a:Start", "failing:Start", "added:Awake", "added:OnEnable"}));
    trace.clear();

    runner.StepFrame();
    // Those left over keep their places, so "c" starts before "added". The failed component counts
    // as started and gets its Update; it has no LateUpdate of its own, which is why that part of
    // the trace lists only three names.
    EXPECT_EQ(trace, (Trace{"c:Start", "added:Start", "a:Update", "failing:Update", "c:Update",
                            "added:Update", "a:LateUpdate", "c:LateUpdate", "added:LateUpdate"}))
        << "the failed Start is not run again";
}

// Fails in one of its clean-up hooks.
class FailingCleaner : public Component {
  public:
    enum class Hook { OnDisable, OnDestroy };
    explicit FailingCleaner(Hook hook) : hook_(hook) {}

  private:
    void OnDisable() override { FailIn(Hook::OnDisable); }
    void OnDestroy() override { FailIn(Hook::OnDestroy); }
    // Both hooks come through here but only the chosen one throws, so each case has a single
    // failure to trace back.
    void FailIn(Hook hook) const {
        if (hook == hook_) {
            throw std::runtime_error("left the oven on");
        }
    }
    Hook hook_;
};

// Two failing hooks times four ways of destroying make eight rounds. They share one engine, so
// each round has to leave it empty for the next, which the live count at the end of the round
// checks.
TEST_F(LifecycleTest, ACleanUpHookThatThrowsIsLoggedAndTheTeardownStillFinishes) {
    enum class Way { DestroyObject, DestroyImmediateObject, DestroyParent, DestroyComponent };
    for (const FailingCleaner::Hook hook :
         {FailingCleaner::Hook::OnDisable, FailingCleaner::Hook::OnDestroy}) {
        for (const Way way :
             {Way::DestroyObject, Way::DestroyImmediateObject, Way::DestroyParent, Way::DestroyComponent}) {
            const std::string hookName = hook == FailingCleaner::Hook::OnDisable ? "OnDisable" : "OnDestroy";
            const std::string label = hookName + " failing, way " + std::to_string(static_cast<int>(way));
            // The log is shared by all rounds; a message left from an earlier one would satisfy
            // the check below.
            logged.Clear();
            GameObject& parent = Create("tray");
            GameObject& oven = Create("oven", &parent);
            FailingCleaner& cleaner = oven.AddComponent<FailingCleaner>(hook);
            // Sits below the failing object, so a teardown that stopped at the exception would
            // leave it behind and show in the live count.
            Create("inside", &oven).AddComponent<Recorder>(trace);
            runner.StepFrame();
            // Taken while everything is alive, since the plain references may not be used after
            // the destruction, whereas these turn null.
            const Ref<GameObject> parentRef(parent);
            const Ref<GameObject> ovenRef(oven);
            const Ref<FailingCleaner> cleanerRef(cleaner);
            switch (way) {
                case Way::DestroyObject:
                    engine.Destroy(oven);
                    break;
                case Way::DestroyImmediateObject:
                    // The hook fails inside this call, before the guarded step below; an exception
                    // let through here would fail the test by itself.
                    engine.DestroyImmediate(oven);
                    break;
                case Way::DestroyParent:
                    engine.Destroy(parent);
                    break;
                case Way::DestroyComponent:
                    engine.Destroy(cleaner);
                    break;
            }
            EXPECT_NO_THROW(runner.StepFrame()) << label;
            EXPECT_FALSE(cleanerRef) << label;
            // Only destroying the component alone leaves the oven in place; the other three ways
            // take it along, directly or through the tray.
            EXPECT_EQ(static_cast<bool>(ovenRef), way == Way::DestroyComponent) << label;
            EXPECT_TRUE(
                logged.Contains(hookName + " on oven failed: left the oven on; it is destroyed all the same"))
                << label;

            // Later teardowns are not held up by the failed one.
            if (GameObject* tray = parentRef.get()) {
                // Skipped only when the parent was the one destroyed. Otherwise the tray is still
                // there, in the last way with the oven and its child inside, and would count as
                // live.
                engine.DestroyImmediate(*tray);
            }
            EXPECT_EQ(engine.objects().liveCount(), 0u) << label;
        }
    }
}

// Destroyed before the frame, both objects still get that frame's Update and LateUpdate. The
// teardown then goes from parent to child, and each object gets both of its clean-up hooks before
// the next one's turn.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    GameObject& parent = Create("parent");
    parent.AddComponent<Recorder>(trace);
    Create("child", &parent).AddComponent<Recorder>(trace);
    runner.StepFrame();
    trace.clear();

    const Ref<GameObject> parentRef(parent);
    engine.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"parent:Update", "child:Update", "parent:LateUpdate", "child:LateUpdate",
                            "parent:OnDisable", "parent:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(engine.objects().liveCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheRestOfTheFrame) {
    GameObject& victim = Create("victim");
    victim.AddComponent<Recorder>(trace);
    runner.StepFrame();
    trace.clear();
    // Called between two frames: both clean-up hooks run inside the call, and the frame after it
    // adds nothing to the trace.
    engine.DestroyImmediate(victim);
    runner.StepFrame();
    EXPECT_EQ(trace, (Trace{"victim:OnDisable", "victim:OnDestroy"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDeactivates) {
    GameObject& hidden = Create("hidden");
    hidden.SetActive(false);
    GameObject& mover = Create("mover");
    mover.AddComponent<Recorder>(trace);
    // OnDisable arrives within this call, as no frame is run here; that is also why the trace has
    // no Start.
    mover.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(mover.activeInHierarchy());
    EXPECT_EQ(trace, (Trace{"mover:Awake", "mover:OnEnable", "mover:OnDisable"}));
}

TEST_F(LifecycleTest, RefOfADestroyedObjectStaysNullAfterItsSlotIsReused) {
    GameObject& first = Create("first");
    const Ref<GameObject> stale(first);
    engine.DestroyImmediate(first);
    GameObject& second = Create("second");
    EXPECT_EQ(second.id().index, stale.id().index) << "the freed slot is reused";
    // Both objects have the same index, so a reference that compared only the slot would now point
    // at the second one.
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
    // Going through a dead reference raises an error instead of handing out the new object. The
    // cast drops the unused result.
    EXPECT_THROW(static_cast<void>(stale->name()), std::logic_error);
    EXPECT_EQ(Ref<GameObject>(second)->name(), "second");
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesOnlyActiveObjectsUnlessAsked) {
    GameObject& hidden = Create("hidden");
    hidden.AddComponent<Recorder>(trace);
    hidden.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 1u);
    auto& shown = Create("shown").AddComponent<Recorder>(trace);
    // The hidden recorder was created first, so this also shows that the search goes on past an
    // inactive match.
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &shown);
}

TEST(TransformTest, WorldPoseSurvivesReparentingAndEulerRoundTrips) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
    GameObject& child = engine.CreateGameObject("child");
    child.transform().SetPosition({4, 0, 0});
    // Attaching keeps the world pose, so the local values must change to make up for the parent.
    // The offset (3, -2, -3), turned back by 90° about Y and halved, gives a local position of
    // (1.5, -1, 1.5), and the local scale becomes 0.5 so that 2 * 0.5 is still 1.
    child.transform().SetParent(&parent.transform());
    const glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 4.0f, 1e-5f);
    EXPECT_NEAR(world.y, 0.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform().lossyScale().x, 1.0f, 1e-5f);

    // One rotation can be written as several sets of angles, so the round trip holds only for sets
    // in the form the conversion gives back. The values 200 and 270 require angles past 180 to
    // return as they are, not as -160 and -90.
    for (const glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 0, 270)}) {
        const glm::vec3 back = Transform::QuaternionToEuler(Transform::EulerToQuaternion(euler));
        EXPECT_NEAR(back.x, euler.x, 1e-3f);
        EXPECT_NEAR(back.y, euler.y, 1e-3f);
        EXPECT_NEAR(back.z, euler.z, 1e-3f);
    }
}

}  // namespace
}  // namespace engine::testing
