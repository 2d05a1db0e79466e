/*
 * Puts the engine through calls that change objects or routines while the engine is still working
 * on them. Hook carries code into the lifecycle callbacks, where the tests destroy, switch on or
 * move the very hierarchy being processed; Sleeper does the same from a routine's locals and from
 * a wait condition. The tests then look at the live object or routine count, the log and the
 * hooks' counters to see that each piece ended once and nothing was left behind. Further tests
 * cover which scene a detached child belongs to and a method pointer of the wrong class.
 */
#include <functional>

#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Runs game code from inside a lifecycle hook, the way real components do.
class Hook : public Component {
  public:
    // An empty function means the callback does nothing more; the overrides test for this before
    // calling.
    std::function<void(Hook&)> onAwake;
    std::function<void(Hook&)> onEnable;
    std::function<void(Hook&)> onDisable;
    std::function<void(Hook&)> onDestroy;
    // Counted before the function runs, so the count is right even if that function destroys or
    // switches the object.
    int disabled = 0;
    int destroyed = 0;
    int updates = 0;

  private:
    void Awake() override {
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override {
        if (onEnable) {
            onEnable(*this);
        }
    }
    void Update() override { ++updates; }
    void OnDisable() override {
        ++disabled;
        if (onDisable) {
            onDisable(*this);
        }
    }
    void OnDestroy() override {
        ++destroyed;
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

using ReentrancyTest = EngineTest;

TEST_F(ReentrancyTest, AwakeThatDestroysASiblingDuringActivation) {
    GameObject& object = Create("object");
    // While the object is off, added components are not awoken, which leaves time to install
    // onAwake before activation reaches them.
    object.SetActive(false);
    auto& first = object.AddComponent<Hook>();
    auto& second = object.AddComponent<Hook>();
    // A Ref turns false once its component is destroyed, whereas the plain reference `second` must
    // not be used after that.
    const Ref<Hook> secondRef(second);
    first.onAwake = [&](Hook& self) { self.engine().DestroyImmediate(second); };
    object.SetActive(true);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(object.components().size(), 1u);
}

TEST_F(ReentrancyTest, OnEnableThatDestroysTheHierarchyBeingActivatedEndsTheActivation) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    GameObject& grandchild = Create("grandchild", &child);
    parent.SetActive(false);
    // The hook sits in the middle of the tree and destroys the root, so activation returns to a
    // parent, a child and a grandchild that are all gone. It must stop there and not go on to
    // awaken the grandchild.
    child.AddComponent<Hook>().onEnable = [&](Hook& self) { self.engine().DestroyImmediate(parent); };
    auto& grandchildHook = grandchild.AddComponent<Hook>();
    int grandchildAwoken = 0;
    grandchildHook.onAwake = [&](Hook&) { ++grandchildAwoken; };
    parent.SetActive(true);
    EXPECT_EQ(grandchildAwoken, 0);
    EXPECT_EQ(engine.objects().liveCount(), 0u);
}

TEST_F(ReentrancyTest, OnDisableThatSwitchesItsObjectBackOnLeavesEveryComponentRunning) {
    GameObject& parent = Create("parent");
    auto& first = parent.AddComponent<Hook>();
    auto& second = parent.AddComponent<Hook>();
    auto& inChild = Create("child", &parent).AddComponent<Hook>();
    // Gives every hook its first update; the frame after the switch back on gives the second. A
    // component left disabled by the interrupted deactivation would stay at 1.
    runner.StepFrame();
    first.onDisable = [&](Hook&) {
        first.onDisable = nullptr;
        parent.SetActive(true);
    };
    parent.SetActive(false);
    EXPECT_TRUE(parent.activeSelf());
    runner.StepFrame();
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(second.updates, 2);
    EXPECT_EQ(inChild.updates, 2);
}

TEST_F(ReentrancyTest, OnDestroyThatDestroysItsOwnParentAtOnceTearsEachDownOnce) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    auto& parentHook = parent.AddComponent<Hook>();
    auto& childHook = child.AddComponent<Hook>();
    int parentDestroyed = 0;
    int childDestroyed = 0;
    parentHook.onDestroy = [&](Hook&) { ++parentDestroyed; };
    // The parent's teardown meets a child that is already being torn down. It must pass over it,
    // or the child's hook would count twice.
    childHook.onDestroy = [&](Hook& self) {
        ++childDestroyed;
        self.engine().DestroyImmediate(parent);
    };
    engine.DestroyImmediate(child);
    EXPECT_EQ(childDestroyed, 1);
    EXPECT_EQ(parentDestroyed, 1) << "asked for from inside the child's teardown, it follows right after";
    EXPECT_EQ(engine.objects().liveCount(), 0u);
}

TEST_F(ReentrancyTest, OnDestroyCannotCarryAChildOutOfADyingHierarchy) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    GameObject& bystander = Create("bystander");
    // Runs while the parent is going down with its child still attached. Were the move allowed,
    // the child would survive under the bystander; it is refused and logged, and the bystander is
    // the one object left.
    parent.AddComponent<Hook>().onDestroy = [&](Hook&) {
        child.transform().SetParent(&bystander.transform());
    };
    engine.DestroyImmediate(parent);
    EXPECT_TRUE(bystander.transform().children().empty());
    EXPECT_EQ(engine.objects().liveCount(), 1u);
    EXPECT_TRUE(logged.Contains("Cannot re-parent child: its hierarchy is being destroyed"));
}

TEST_F(ReentrancyTest, DeactivatingAnObjectWhoseDestroyIsPendingStillDisablesIt) {
    GameObject& object = Create("object");
    auto& hook = object.AddComponent<Hook>();
    // Destroy only marks the object, and the removal comes with the next frame. In between it can
    // still be switched off, which must call OnDisable at that moment.
    engine.Destroy(object);
    object.SetActive(false);
    EXPECT_EQ(hook.disabled, 1) << "whatever unregisters itself in OnDisable must hear of it";
    runner.StepFrame();
    EXPECT_EQ(engine.objects().liveCount(), 0u);
}

TEST_F(ReentrancyTest, ChildUnparentedFromAKeptRootStaysInTheKeptScene) {
    engine.scenes().RegisterScene(0, "A", [](Engine&, SceneHandle) {});
    engine.scenes().RegisterScene(1, "B", [](Engine&, SceneHandle) {});
    GameObject& kept = Create("kept");
    // Moves the object to the persistent scene, so the loads below do not take it away.
    engine.DontDestroyOnLoad(kept);
    engine.scenes().LoadScene("A");
    runner.StepFrame();
    GameObject& child = Create("child", &kept);
    // Detaching makes the child a root, and a root needs a scene of its own: it stays in the one
    // its old root was in, not the active scene A.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.scene(), engine.persistentScene());

    GameObject& loose = Create("loose", &kept);
    // The second child goes through a scene load while attached, and is detached only afterwards.
    engine.scenes().LoadScene("B");
    runner.StepFrame();
    loose.transform().SetParent(nullptr);
    EXPECT_EQ(loose.scene(), engine.persistentScene());
}

class Other : public Component {
  public:
    void Fire() {}
};

class Caller : public Component {};

TEST_F(ReentrancyTest, InvokeOfAnotherClassesMethodIsRefused) {
    auto& caller = Create().AddComponent<Caller>();
    // Fire belongs to Other, and a Caller is no Other, so the pointer cannot be called on it. The
    // error comes from Invoke itself, not a second later when the call would be due.
    EXPECT_THROW(caller.Invoke("Fire", 1.0, &Other::Fire), std::logic_error);
}

// Stops another routine from the destructor of one of its own locals.
struct StopOnExit {
    Component* owner;
    // A pointer, because the guard is built when its routine starts, before the other routine's
    // handle has been stored. The destructor reads the handle as it is by then.
    RoutineHandle* other;
    ~StopOnExit() { owner->StopCoroutine(*other); }
};

class Sleeper : public Component {
  public:
    RoutineHandle other;
    bool stopMyself = false;

    Routine StopsOtherOnExit() {
        StopOnExit guard{this, &other};
        // Far longer than a test steps, so the routine can end only by being stopped.
        co_await WaitForSeconds{100.0};
    }
    Routine Sleep() { co_await WaitForSeconds{100.0}; }
    Routine WaitsOnAConditionThatStopsIt() {
        // Stops the routine whose condition is being evaluated, then answers that the wait is
        // over. The scheduler must not resume the routine on that answer.
        auto stopAndAnswerYes = [this] {
            StopAllCoroutines();
            return true;
        };
        co_await WaitUntil{stopAndAnswerYes};
    }
};

TEST_F(ReentrancyTest, RoutineLocalsMayStopOtherRoutinesWhileBeingStopped) {
    auto& sleeper = Create().AddComponent<Sleeper>();
    sleeper.StartCoroutine(sleeper.StopsOtherOnExit());
    sleeper.other = sleeper.StartCoroutine(sleeper.Sleep());
    // Stopping the first routine destroys its guard, which stops the second while the scheduler is
    // still going through the list.
    sleeper.StopAllCoroutines();
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(ReentrancyTest, WaitUntilConditionThatStopsItsOwnRoutine) {
    auto& sleeper = Create().AddComponent<Sleeper>();
    sleeper.StartCoroutine(sleeper.WaitsOnAConditionThatStopsIt());
    // The second frame would show a stopped routine being picked up again.
    runner.StepFrames(2);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
