/*
 * Loads, unloads and fails scenes through the scene manager, then checks which scenes, objects and
 * pending calls are left. A load request is accepted or refused at once, but an accepted one is
 * carried out by a frame step, so the tests request, step, and then inspect. The shared fixture
 * registers "First" (0) and "Main" (1), and its components and subscriptions write into one trace,
 * which shows the order of events. The trace and the build and ping counters live in the fixture,
 * so tests that start in a scene clear the trace before the part they measure.
 */
#include <stdexcept>

#include "SceneTestKit.h"

namespace engine::testing {
namespace {

using SceneLoadTest = SceneTest;
using Names = std::vector<std::string>;

TEST_F(SceneLoadTest, SingleLoadReplacesEveryLoadedSceneButKeptObjects) {
    const Ref<GameObject> loose = Create("Loose");
    GameObject& kept = Create("Kept");
    // Only the parent is marked as kept, so the child's survival shows that the mark covers the
    // whole subtree.
    const Ref<GameObject> keptChild = Create("KeptChild", &kept);
    engine.DontDestroyOnLoad(kept);

    ASSERT_TRUE(scenes().LoadScene(1));
    EXPECT_TRUE(loose) << "the switch waits for the end of the frame";
    runner.StepFrame();

    EXPECT_FALSE(loose);
    EXPECT_TRUE(keptChild);
    const SceneHandle main = scenes().GetActiveScene();
    EXPECT_EQ(scenes().sceneName(main), "Main");
    EXPECT_EQ(scenes().buildIndex(main), 1);
    EXPECT_EQ(LoadedNames(), (Names{"Main"}));
    EXPECT_EQ(RootNames(main), (Names{"MainRoot"}));
    EXPECT_EQ(engine.FindGameObject("MainChild")->scene(), main);
    // "Later" also serves the second load: it is put into Main at run time, so it has to vanish
    // with Main just as the built objects do.
    EXPECT_EQ(Create("Later").scene(), main) << "objects made by game code go to the active scene";

    ASSERT_TRUE(scenes().LoadScene("First"));
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
    EXPECT_EQ(engine.FindGameObject("MainRoot"), nullptr);
    EXPECT_EQ(engine.FindGameObject("Later"), nullptr);
    EXPECT_TRUE(keptChild);
    // KeptChild is alive but not listed, because only roots are reported.
    EXPECT_EQ(RootNames(engine.persistentScene()), (Names{"Kept"}));
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheOtherScenesAndTheActiveOne) {
    StartInFirstScene();
    const SceneHandle first = scenes().GetActiveScene();

    ASSERT_TRUE(scenes().LoadScene("Main", LoadSceneMode::Additive));
    runner.StepFrame();

    EXPECT_EQ(LoadedNames(), (Names{"First", "Main"}));
    EXPECT_EQ(scenes().GetActiveScene(), first);
    const SceneHandle main = scenes().GetSceneByName("Main");
    EXPECT_EQ(RootNames(main), (Names{"MainRoot"}));
    EXPECT_EQ(RootNames(first), (Names{"FirstRoot"}));
    EXPECT_EQ(Create("Later").scene(), first);
    // There is no "MainRoot:Start" yet: the load happens late in the single frame stepped, and
    // Start follows in the next one. There is no "unloaded:" entry either, since an additive load
    // removes nothing.
    EXPECT_EQ(trace, (Trace{"MainRoot:Awake", "MainRoot:OnEnable", "loaded:Main:Additive"}));
}

TEST_F(SceneLoadTest, SceneLoadedIsReportedOnceAfterAwakeAndOnEnable) {
    ASSERT_TRUE(scenes().LoadScene(1));
    runner.StepFrames(3);
    // The name after "unloaded:" is empty because the engine begins with an untitled scene, which
    // the single load replaces. Three frames are stepped so that a second "loaded" report would
    // show up as an extra entry.
    EXPECT_EQ(trace, (Trace{"unloaded:", "MainRoot:Awake", "MainRoot:OnEnable", "loaded:Main:Single",
                            "MainRoot:Start"}));
}

TEST_F(SceneLoadTest, UnloadTakesAScenesObjectsAndHandsTheActiveSceneOn) {
    StartInFirstScene();
    const SceneHandle first = scenes().GetActiveScene();
    scenes().LoadScene("Main", LoadSceneMode::Additive);
    // The first frame loads Main and the second runs its Start, so no late hook of MainRoot lands
    // in the trace after it is cleared below.
    runner.StepFrames(2);
    const SceneHandle main = scenes().GetSceneByName("Main");
    const Ref<GameObject> mainChild = engine.FindGameObject("MainChild");
    trace.clear();

    AsyncOperation unload = scenes().UnloadSceneAsync(first);
    EXPECT_FALSE(unload.isDone());
    runner.StepFrame();
    EXPECT_TRUE(unload.succeeded());
    EXPECT_EQ(trace, (Trace{"FirstRoot:OnDestroy", "unloaded:First"}));
    EXPECT_EQ(scenes().GetActiveScene(), main);
    // The lookup by name must fail as well, so the scene has left the list and not merely lost its
    // objects.
    EXPECT_EQ(scenes().GetSceneByName("First"), NO_SCENE);
    EXPECT_TRUE(mainChild);

    // Main is now the only scene. The request still yields an operation, which ends as done but
    // not succeeded, and the scene's objects stay alive.
    AsyncOperation last = scenes().UnloadSceneAsync(main);
    runner.StepFrame();
    EXPECT_TRUE(last.isDone());
    EXPECT_FALSE(last.succeeded());
    EXPECT_TRUE(logged.Contains("Scene 'Main' was not unloaded: it is the only loaded scene"));
    EXPECT_TRUE(mainChild);

    // The handle is stale by now, so the operation is already finished and failed when it is
    // returned; no frame is stepped here.
    AsyncOperation gone = scenes().UnloadSceneAsync(first);
    EXPECT_TRUE(gone.isDone());
    EXPECT_FALSE(gone.succeeded());
}

// Two requests made in the same frame.
struct SameFrameCase {
    const char* label;
    std::vector<std::pair<std::string, LoadSceneMode>> requests;
    // Expected scene names in load order, with the empty name standing for the untitled scene the
    // engine begins with.
    Names loaded;
    // Counts runs of the builder, so 0 means a dropped request was never built, rather than built
    // and then removed.
    int firstBuilds;
    int mainBuilds;
    std::string active;
};

class SceneSameFrameTest : public SceneTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SceneSameFrameTest, RequestsTakeEffectInOrderAndASingleLoadDropsTheOnesBeforeIt) {
    const SameFrameCase& c = GetParam();
    for (const auto& [name, mode] : c.requests) {
        // Each request is accepted when made, even one that a later single load of the same frame
        // will drop.
        ASSERT_TRUE(scenes().LoadScene(name, mode));
    }
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), c.loaded);
    // Indexing the map adds a zero for a scene that was never built, so the comparison with 0
    // needs no lookup first.
    EXPECT_EQ(builds["First"], c.firstBuilds);
    EXPECT_EQ(builds["Main"], c.mainBuilds);
    EXPECT_EQ(scenes().sceneName(scenes().GetActiveScene()), c.active);
}

constexpr auto SINGLE = LoadSceneMode::Single;
constexpr auto ADDITIVE = LoadSceneMode::Additive;

// In "AdditiveThenSingle" the single load of Main discards the queued First, giving 0 builds of
// First and 1 of Main. In the reverse order both are built and Main stays active, because an
// additive load does not take over that role. Loading First twice additively gives two separate
// scenes of the same name beside the untitled one, which remains active.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneSameFrameTest,
    ::testing::Values(
        SameFrameCase{"SingleThenSingle", {{"First", SINGLE}, {"Main", SINGLE}}, {"Main"}, 0, 1, "Main"},
        SameFrameCase{
            "SingleThenAdditive", {{"Main", SINGLE}, {"First", ADDITIVE}}, {"Main", "First"}, 1, 1, "Main"},
        SameFrameCase{"AdditiveThenSingle", {{"First", ADDITIVE}, {"Main", SINGLE}}, {"Main"}, 0, 1, "Main"},
        SameFrameCase{"SameSceneTwiceAdditive",
                      {{"First", ADDITIVE}, {"First", ADDITIVE}},
                      {"", "First", "First"},
                      2,
                      0,
                      ""}),
    [](const ::testing::TestParamInfo<SameFrameCase>& param) { return std::string(param.param.label); });

TEST_F(SceneLoadTest, UnknownSceneFailsAndLeavesEverythingAsItWas) {
    StartInFirstScene();
    AsyncOperation pending = scenes().LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Holding back activation keeps this load unfinished for the whole test, so the end can tell
    // whether the refused single loads dropped it.
    pending.SetAllowSceneActivation(false);

    EXPECT_FALSE(scenes().LoadScene("Nope"));
    EXPECT_TRUE(
        logged.Contains("Scene 'Nope' was not loaded: it is neither in the build list nor a data scene"));
    // The fixture registers only indexes 0 and 1, so 7 has no scene.
    EXPECT_FALSE(scenes().LoadScene(7));
    EXPECT_TRUE(logged.Contains("Scene 7 was not loaded: the build list has no scene with that index"));

    // The asynchronous form reports a refusal through an operation that is already done, with the
    // same reason that goes into the log.
    AsyncOperation unknown = scenes().LoadSceneAsync("Nope");
    EXPECT_TRUE(unknown.isDone());
    EXPECT_FALSE(unknown.succeeded());
    EXPECT_EQ(unknown.error(), "it is neither in the build list nor a data scene");
    int completions = 0;
    unknown.OnCompleted([&](const AsyncOperation&) { ++completions; });
    EXPECT_EQ(completions, 1) << "a handler added after completion runs at once";

    runner.StepFrames(2);
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
    EXPECT_NE(engine.FindGameObject("FirstRoot"), nullptr);
    EXPECT_FALSE(pending.isDone()) << "a refused single load drops nothing";
}

TEST_F(SceneLoadTest, DelayedCallsAndRoutinesOfUnloadedObjectsNeverRun) {
    ASSERT_TRUE(scenes().LoadScene("Main"));
    runner.StepFrame();
    GameObject& kept = Create("Kept");
    kept.AddComponent<ScenePinger>(trace, pings);
    engine.DontDestroyOnLoad(kept);
    // This frame runs Start on both pingers, which schedules a delayed call and a routine for
    // each, half a second ahead.
    runner.StepFrame();
    // Without a call really pending on MainRoot, the zero pings expected below would prove
    // nothing.
    ASSERT_TRUE(engine.FindGameObject("MainRoot")->GetComponent<ScenePinger>()->IsInvoking("Ping"));

    ASSERT_TRUE(scenes().LoadScene("First"));
    runner.StepFrame();
    runner.Advance(1.0);

    EXPECT_EQ(pings["MainRoot"], 0);
    EXPECT_EQ(pings["Kept"], 2) << "the kept object's call and routine both ran";
}

// Creates a root with a pinger, a kept object and a child, then throws.
void BrokenBuild(Engine& e, SceneTraceHolder& holder) {
    GameObject& root = e.CreateGameObject("BrokenRoot");
    root.AddComponent<ScenePinger>(holder.trace, holder.pings);
    e.CreateGameObject("BrokenChild", &root);
    // Marking the object as kept takes it out of the scene being built, so a cleanup that went
    // only by the scene's own objects would miss it.
    e.DontDestroyOnLoad(e.CreateGameObject("BrokenKept"));
    // The exception text becomes the operation's error and the reason in the log.
    throw std::runtime_error("the oven is cold");
}

TEST_F(SceneLoadTest, FailingAdditiveBuildLeavesNothingBehind) {
    scenes().RegisterScene(2, "Broken", [this](Engine& e, SceneHandle) { BrokenBuild(e, *this); });
    StartInFirstScene();
    const SceneHandle first = scenes().GetActiveScene();
    // Taken after the first scene has settled, so any object of the broken build that survives
    // raises the count, including the child and the kept one.
    const std::size_t liveBefore = engine.objects().liveCount();

    AsyncOperation load = scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
    runner.StepFrame();

    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    EXPECT_EQ(load.error(), "the oven is cold");
    EXPECT_TRUE(logged.Contains("Scene 'Broken' was not loaded: the oven is cold"));
    EXPECT_EQ(engine.objects().liveCount(), liveBefore);
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
    EXPECT_EQ(scenes().GetActiveScene(), first);
    // The hooks run while the root is being created, before the throw, so the cleanup has to
    // report OnDestroy. No "loaded:Broken" entry may appear.
    EXPECT_EQ(trace, (Trace{"BrokenRoot:Awake", "BrokenRoot:OnEnable", "BrokenRoot:OnDestroy"}));
    runner.Advance(1.0);
    EXPECT_EQ(pings["BrokenRoot"], 0);
}

TEST_F(SceneLoadTest, FailingSingleBuildLeavesAnEmptyUntitledScene) {
    scenes().RegisterScene(2, "Broken", [this](Engine& e, SceneHandle) { BrokenBuild(e, *this); });
    StartInFirstScene();
    GameObject& kept = Create("Kept");
    engine.DontDestroyOnLoad(kept);

    // The request is accepted because the scene is registered; the builder fails only later,
    // during the frame.
    ASSERT_TRUE(scenes().LoadScene("Broken"));
    runner.StepFrame();

    EXPECT_EQ(LoadedNames(), (Names{""}));
    EXPECT_TRUE(RootNames(scenes().GetActiveScene()).empty());
    // "Kept" was there before the load and stays, while "BrokenKept" from the failed build must be
    // gone.
    EXPECT_EQ(RootNames(engine.persistentScene()), (Names{"Kept"}));
    EXPECT_EQ(Create("Later").scene(), scenes().GetActiveScene());
    // A failed load must not block later ones.
    ASSERT_TRUE(scenes().LoadScene("Main"));
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"Main"}));
}

// Each call breaks one rule: a taken index, a taken name at a free index, a negative index, and an
// empty builder.
TEST_F(SceneLoadTest, BuildListRefusesTakenIndexesAndNames) {
    EXPECT_THROW(scenes().RegisterScene(1, "Other", Builder("X", "Other")), std::invalid_argument);
    EXPECT_THROW(scenes().RegisterScene(5, "Main", Builder("X", "Main")), std::invalid_argument);
    EXPECT_THROW(scenes().RegisterScene(-1, "Negative", Builder("X", "Negative")), std::invalid_argument);
    EXPECT_THROW(scenes().RegisterScene(6, "NoBuilder", SceneBuilder{}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
