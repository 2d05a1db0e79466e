/*
 * Follows background scene loads from request to activation, with scripted data scenes in place of
 * real files. A ScriptedDataScenes loader opens a ScriptedPreparation by name; the scene manager
 * calls Continue once a frame for a background load until the work is complete, then Build when
 * the scene may activate. The tests hold activation back, mix background and direct loads, and
 * make a scene fail halfway. They watch progress, the loaded scene names, and the trace that the
 * fixture keeps of lifecycle and scene events.
 */
#include <stdexcept>

#include "SceneTestKit.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

// A data scene whose loading takes `steps` slices and, if `failAt` is set, fails on that slice, by an error
// step or by throwing.
struct ScriptedScene {
    int steps = 1;
    // Slices are counted from 1, so the default of 0 matches none and the scene loads.
    int failAt = 0;
    bool throws = false;
    std::string error;
};

class ScriptedPreparation final : public ScenePreparation {
  public:
    ScriptedPreparation(std::string name, ScriptedScene script) : name_(std::move(name)), script_(script) {}

    SceneLoadStep Continue() override {
        // Counted first, so the first call is slice 1. With four steps the calls report 0.25, 0.5,
        // 0.75 and 1, and 1 means that the loading work is done.
        ++done_;
        if (done_ == script_.failAt) {
            if (script_.throws) {
                // Carries the same text as the error step below, so both ways of failing can be
                // held to the same result.
                throw std::runtime_error(script_.error);
            }
            return SceneLoadStep::Failure(script_.error);
        }
        return SceneLoadStep::Progress(static_cast<double>(done_) / script_.steps);
    }
    // Makes one root object named after the scene, SlowRoot for Slow, by which a test can tell
    // that it was built.
    void Build(Engine& engine, SceneHandle) override { engine.CreateGameObject(name_ + "Root"); }

  private:
    std::string name_;
    ScriptedScene script_;
    int done_ = 0;
};

class ScriptedDataScenes final : public DataSceneLoader {
  public:
    explicit ScriptedDataScenes(std::map<std::string, ScriptedScene> scenes) : scenes_(std::move(scenes)) {}

    std::unique_ptr<ScenePreparation> Open(std::string_view name) override {
        const auto found = scenes_.find(std::string(name));
        if (found == scenes_.end()) {
            // A null result says that this loader does not know the name.
            return nullptr;
        }
        // Every opening gets its own preparation with the count at zero, so the same scene can be
        // loaded again.
        return std::make_unique<ScriptedPreparation>(found->first, found->second);
    }

  private:
    std::map<std::string, ScriptedScene> scenes_;
};

constexpr const char* BAD_LINE = "data/levels/Bad.json: plates[1].layers[0].color: 14 is not a layer colour";

ScriptedScene Loads(int steps) {
    ScriptedScene scene;
    scene.steps = steps;
    return scene;
}

// The first slice succeeds, so the failure strikes a load that is already under way.
ScriptedScene FailsOnTheSecondStep(bool throws) {
    ScriptedScene scene;
    scene.steps = 3;
    scene.failAt = 2;
    scene.throws = throws;
    scene.error = BAD_LINE;
    return scene;
}

class SceneAsyncLoadTest : public SceneTest {
  protected:
    SceneAsyncLoadTest() {
        // The loader is handed over to the scene manager, which owns it from then on.
        scenes().SetDataSceneLoader(std::make_unique<ScriptedDataScenes>(std::map<std::string, ScriptedScene>{
            {"Slow", Loads(4)},
            {"Quick", Loads(1)},
            {"Bad", FailsOnTheSecondStep(false)},
            {"Throws", FailsOnTheSecondStep(true)},
        }));
    }
};

// The first scene's loader: starts loading the main scene with activation held back, lets it activate once it
// has reached the loaded progress and the wait is over, and writes down what it saw at the end of each frame.
class Boot : public Component {
  public:
    struct Seen {
        // Taken in LateUpdate, before scenes change at the end of the frame.
        double progress;
        bool mainExists;
    };

    // The operation and the list belong to the test, since Boot is itself destroyed when the main
    // scene replaces its own.
    Boot(double waitTime, AsyncOperation& load, std::vector<Seen>& seen)
        : waitTime_(waitTime), load_(load), seen_(seen) {}

  private:
    void Start() override {
        load_ = engine().scenes().LoadSceneAsync(1);
        // Held back in the same call that asks for the load, before any loading work can finish.
        load_.SetAllowSceneActivation(false);
    }
    void Update() override {
        timer_ += engine().time().deltaTime();
        // Both conditions are needed: the loading may be ready long before the wait is over, and
        // progress stays at this value for as long as activation is held.
        if (load_.progress() >= AsyncOperation::LOADED_PROGRESS && timer_ >= waitTime_) {
            load_.SetAllowSceneActivation(true);
        }
    }
    void LateUpdate() override {
        seen_.push_back({load_.progress(), engine().FindGameObject("MainRoot") != nullptr});
    }

    double waitTime_;
    double timer_ = 0.0;
    AsyncOperation& load_;
    std::vector<Seen>& seen_;
};

TEST_F(SceneAsyncLoadTest, HeldLoadWaitsAtLoadedProgressAndActivatesAtTheEndOfTheFrameItIsAllowed) {
    constexpr double WAIT = 0.5;
    AsyncOperation load;
    std::vector<Boot::Seen> seen;
    scenes().RegisterScene(2, "Boot", [&](Engine& e, SceneHandle) {
        e.CreateGameObject("Boot").AddComponent<Boot>(WAIT, load, seen);
    });
    double bootStartedAt = -1.0;
    double mainLoadedAt = -1.0;
    scenes().SubscribeSceneLoaded([&](SceneHandle, const std::string& name, LoadSceneMode) {
        if (name == "Main") {
            // Time is read inside the callback, at the moment the scene counts as loaded.
            mainLoadedAt = engine.time().time();
        } else {
            bootStartedAt = engine.time().time();
        }
    });
    ASSERT_TRUE(scenes().LoadScene("Boot"));
    runner.StepFrame();
    // The time limit ends the loop if the main scene never activates; the checks below then fail
    // instead of the test hanging.
    while (mainLoadedAt < 0.0 && engine.time().time() < 2.0) {
        runner.StepFrame();
    }

    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().progress, 0.0) << "nothing is loaded before the end of the request's frame";
    // Even in the frame where activation is allowed, LateUpdate still sees the held progress and
    // no main scene, because activation waits for the end of that frame.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].progress, AsyncOperation::LOADED_PROGRESS) << "frame " << i;
        EXPECT_FALSE(seen[i].mainExists) << "frame " << i;
    }
    EXPECT_GE(mainLoadedAt - bootStartedAt, WAIT - DUE_TOLERANCE);
    // Leaves up to three frames for the start of Boot and for the timer, which moves in whole
    // frames.
    EXPECT_LT(mainLoadedAt - bootStartedAt, WAIT + 3 * HeadlessRunner::FRAME_SECONDS);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(load.succeeded());
    EXPECT_EQ(load.progress(), 1.0);
    EXPECT_EQ(load.scene(), scenes().GetActiveScene());
    EXPECT_EQ(LoadedNames(), (Names{"Main"}));
}

TEST_F(SceneAsyncLoadTest, DataSceneLoadingSpreadsOverFramesAndALoadCompletesOnce) {
    StartInFirstScene();
    AsyncOperation load = scenes().LoadSceneAsync("Slow", LoadSceneMode::Additive);
    int completions = 0;
    load.OnCompleted([&](const AsyncOperation& done) {
        ++completions;
        // The callback gets a handle to the same operation, which compares equal to the one
        // returned by the request.
        EXPECT_EQ(done, load);
    });
    std::vector<double> progress;
    for (int frame = 0; frame < 5; ++frame) {
        runner.StepFrame();
        progress.push_back(load.progress());
    }
    // Loading fills the first 0.9 of the progress, so one slice in four is worth 0.225. The fourth
    // slice completes the work and the scene activates in that same frame, which lifts the value
    // from 0.9 to 1.
    const std::vector<double> expected{0.225, 0.45, 0.675, 1.0, 1.0};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(progress[i], expected[i], 1e-12) << "frame " << i;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(trace, (Trace{"loaded:Slow:Additive"}));
    EXPECT_EQ(RootNames(load.scene()), (Names{"SlowRoot"}));
    // A data scene has no registered index, so -1 is reported.
    EXPECT_EQ(scenes().buildIndex(load.scene()), -1);

    // The same scene loaded a second time stands beside the first, and its four slices are all
    // worked off within one step.
    ASSERT_TRUE(scenes().LoadScene("Slow", LoadSceneMode::Additive));
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"First", "Slow", "Slow"}))
        << "a direct load does all its work in one frame";
}

TEST_F(SceneAsyncLoadTest, BackgroundLoadsActivateInRequestOrderWhileDirectLoadsDoNotWait) {
    StartInFirstScene();
    AsyncOperation main = scenes().LoadSceneAsync("Main");
    main.SetAllowSceneActivation(false);
    AsyncOperation quick = scenes().LoadSceneAsync("Quick", LoadSceneMode::Additive);
    runner.StepFrames(3);
    EXPECT_FALSE(quick.isDone()) << "held back by the main scene, requested before it";
    EXPECT_EQ(quick.progress(), AsyncOperation::LOADED_PROGRESS) << "its loading work went on";

    ASSERT_TRUE(scenes().LoadScene("Slow", LoadSceneMode::Additive));
    // The direct load passes both waiting ones: neither Main, still held, nor Quick, queued behind
    // it, is activated by it.
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"First", "Slow"}));

    main.SetAllowSceneActivation(true);
    // One frame activates both. Main is a single load, so First and Slow go first; Quick is
    // additive and comes after it, and so survives.
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"Main", "Quick"}));
    EXPECT_EQ(trace,
              (Trace{"loaded:Slow:Additive", "FirstRoot:OnDestroy", "unloaded:First", "unloaded:Slow",
                     "MainRoot:Awake", "MainRoot:OnEnable", "loaded:Main:Single", "loaded:Quick:Additive"}));
}

TEST_F(SceneAsyncLoadTest, SingleLoadDropsAHeldLoadRequestedBeforeIt) {
    StartInFirstScene();
    AsyncOperation main = scenes().LoadSceneAsync("Main");
    main.SetAllowSceneActivation(false);
    std::string completedWith;
    main.OnCompleted([&](const AsyncOperation& done) { completedWith = done.error(); });
    runner.StepFrame();

    // The dropped load completes within this call, before any frame is stepped, and its callback
    // is given the reason.
    ASSERT_TRUE(scenes().LoadScene("Quick"));
    EXPECT_TRUE(main.isDone());
    EXPECT_FALSE(main.succeeded());
    EXPECT_EQ(completedWith, "replaced by the load of 'Quick'");
    // Allowing activation afterwards must not revive the dropped load; the build count of 0 shows
    // that Main was never made.
    main.SetAllowSceneActivation(true);
    runner.StepFrames(2);
    EXPECT_EQ(LoadedNames(), (Names{"Quick"}));
    EXPECT_EQ(builds["Main"], 0);
}

class SceneLoadFailureTest : public SceneAsyncLoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneLoadFailureTest, FailingDataSceneReportsItsLineAndUnloadsNothing) {
    StartInFirstScene();
    const SceneHandle first = scenes().GetActiveScene();
    AsyncOperation load = scenes().LoadSceneAsync(GetParam());
    // The script fails on the second slice, and the third frame shows that nothing more happens
    // afterwards.
    runner.StepFrames(3);

    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    EXPECT_EQ(load.error(), BAD_LINE);
    EXPECT_TRUE(logged.Contains("Scene '" + std::string(GetParam()) + "' was not loaded: " + BAD_LINE));
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
    // The load was a single one, which would have unloaded First on success. A failure must come
    // before that, so the old scene is still active, its root exists and the trace is empty.
    EXPECT_EQ(scenes().GetActiveScene(), first);
    EXPECT_NE(engine.FindGameObject("FirstRoot"), nullptr);
    EXPECT_TRUE(trace.empty());
}

INSTANTIATE_TEST_SUITE_P(ErrorStepOrException, SceneLoadFailureTest, ::testing::Values("Bad", "Throws"));

}  // namespace
}  // namespace engine::testing
