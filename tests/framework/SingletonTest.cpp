/*
 * Pins down how Singleton finds, caches and drops its instance, and how its quitting flag behaves
 * across engines. The small managers here report what happened to them through plain fields, or
 * through pointers to variables of the test when the manager is gone before the check. Most tests
 * use the engine fixture and step a frame to let scene loads and deferred destruction take effect.
 * The cache and the flag are reached through static calls, so the final tests build two engines
 * one after the other to show that neither carries over.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "framework/Singleton.h"
#include "support/EngineTest.h"

namespace Kestrel::Pattern {
namespace {

// The type appears by its short name, although GameManager is declared inside nested namespaces.
const std::string DUPLICATE_WARNING =
    "There is more than one manager of this type in this scene : GameManager";

class GameManager : public Singleton<GameManager> {
  public:
    int level = 0;
};

class CleanupManager : public Singleton<CleanupManager> {
  public:
    // Points at a counter owned by the test, because the manager no longer exists when the count
    // is read. Null means nothing is counted.
    int* cleanupsAfterDestroy = nullptr;

  private:
    void OnDestroySpecific() override {
        if (cleanupsAfterDestroy != nullptr) {
            ++*cleanupsAfterDestroy;
        }
    }
};

class QuitAwareManager : public Singleton<QuitAwareManager> {
  public:
    // Copied from inside the quit handler, so it tells whether the flag was already up when the
    // handler ran, not merely afterwards.
    bool sawQuittingFlag = false;
    int quitCalls = 0;
    // Lies outside the manager so that the value written during destruction can still be read
    // later; null records nothing.
    bool* quittingWhenDestroyed = nullptr;

  private:
    void OnApplicationQuit() override {
        ++quitCalls;
        sawQuittingFlag = isQuitting();
    }
    void OnDestroySpecific() override {
        if (quittingWhenDestroyed != nullptr) {
            *quittingWhenDestroyed = isQuitting();
        }
    }
};

// Only ever on an inactive object: never awoken, so its engine takes it away without OnDestroy.
class DormantManager : public Singleton<DormantManager> {};

class SingletonTest : public engine::testing::EngineTest {
  protected:
    GameManager& CreateManager(int level, std::string name = "Managers") {
        GameManager& manager = Create(std::move(name)).AddComponent<GameManager>();
        manager.level = level;
        return manager;
    }
};

TEST_F(SingletonTest, AccessAfterTheSceneIsDestroyedFindsTheNewScenesInstance) {
    CreateManager(1);
    ASSERT_EQ(GameManager::instance()->level, 1);

    // The new scene's builder creates nothing, so after the load there is no GameManager until the
    // test adds one.
    engine.scenes().RegisterScene(0, "Next", [](engine::Engine&, engine::SceneHandle) {});
    engine.scenes().LoadScene("Next");
    runner.StepFrame();
    // Looked up while no manager exists: the pointer cached from the old scene must not be
    // returned.
    EXPECT_EQ(GameManager::instance(), nullptr);

    GameManager& fresh = CreateManager(2);
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->id(), fresh.id());
    EXPECT_EQ(GameManager::instance()->level, 2);
}

TEST_F(SingletonTest, AccessAfterADeferredDestroyFindsTheReplacement) {
    GameManager& old = CreateManager(1);
    ASSERT_EQ(GameManager::instance(), &old);
    engine.Destroy(old.gameObject());
    runner.StepFrame();

    // Unlike the scene test, no lookup happens between the destruction and this new manager, so
    // instance() goes straight from the old object to the replacement.
    GameManager& replacement = CreateManager(2);
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->id(), replacement.id());
    EXPECT_EQ(GameManager::instance()->level, 2);
}

TEST_F(SingletonTest, TwoInstancesWarnOnceWithTheShortNameAndKeepTheFirst) {
    GameManager& first = CreateManager(1, "First");
    GameManager& second = CreateManager(2, "Second");

    EXPECT_EQ(GameManager::instance(), &first);
    ASSERT_EQ(logged.Count(DUPLICATE_WARNING), 1u);
    EXPECT_EQ(logged.entries().back().level, engine::LogLevel::Warning);

    // A repeated lookup keeps the first manager and must not log the warning a second time.
    EXPECT_EQ(GameManager::instance(), &first);
    EXPECT_EQ(logged.Count(DUPLICATE_WARNING), 1u);

    // Once the kept one is gone, the search finds the other, now alone, without a warning.
    engine.DestroyImmediate(first.gameObject());
    EXPECT_EQ(GameManager::instance(), &second);
    EXPECT_EQ(logged.Count(DUPLICATE_WARNING), 1u);
}

TEST_F(SingletonTest, NoLiveInstanceReturnsNullAndCreatesNothing) {
    engine::GameObject& hidden = Create("Hidden");
    // Deactivated before the component is added, so the only GameManager sits on an inactive
    // object and does not count as a live instance.
    hidden.SetActive(false);
    hidden.AddComponent<GameManager>();
    const std::size_t objectsBefore = engine.objects().liveCount();

    // Asked twice, because a failed lookup must stay silent and create nothing on later calls too.
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance(), nullptr);

    EXPECT_EQ(engine.objects().liveCount(), objectsBefore);
    // The manager does exist and a search that includes inactive objects finds it, so the null
    // above comes from its inactivity.
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_TRUE(logged.entries().empty());
}

TEST_F(SingletonTest, SetActiveHidesTheObjectAndTheCachedInstanceStaysValid) {
    GameManager& manager = CreateManager(1);
    ASSERT_EQ(GameManager::instance(), &manager);

    GameManager::SetActive(false);
    EXPECT_FALSE(manager.gameObject().activeSelf());
    // Hiding the object must not drop the cached instance, or the SetActive(true) below would have
    // nothing to reactivate: a fresh lookup ignores inactive objects.
    EXPECT_EQ(GameManager::instance(), &manager);

    GameManager::SetActive(true);
    EXPECT_TRUE(manager.gameObject().activeSelf());
}

TEST_F(SingletonTest, SetActiveWithoutAnInstanceWarns) {
    GameManager::SetActive(false);
    EXPECT_TRUE(logged.Contains("No GameManager to deactivate"));
}

TEST_F(SingletonTest, DestroyingTheObjectRunsOnDestroySpecificOnce) {
    int cleanups = 0;
    CleanupManager& manager = Create().AddComponent<CleanupManager>();
    manager.cleanupsAfterDestroy = &cleanups;
    ASSERT_EQ(CleanupManager::instance(), &manager);

    engine.Destroy(manager.gameObject());
    // Destroy only marks the object; the cleanup runs during the next frame.
    EXPECT_EQ(cleanups, 0);
    runner.StepFrame();
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(CleanupManager::instance(), nullptr);
}

TEST_F(SingletonTest, ApplicationQuitSetsTheFlagBeforeTheHandlerRunsAlsoWhenInactive) {
    engine::GameObject& object = Create();
    QuitAwareManager& manager = object.AddComponent<QuitAwareManager>();
    // Deactivated only after the component was added to an active object, so this manager differs
    // from the dormant one below: it was live once, and the quit call must still reach it.
    object.SetActive(false);
    ASSERT_FALSE(QuitAwareManager::isQuitting());

    SingletonBase::NotifyApplicationQuit(engine);

    EXPECT_TRUE(QuitAwareManager::isQuitting());
    EXPECT_EQ(manager.quitCalls, 1);
    EXPECT_TRUE(manager.sawQuittingFlag);
}

// The cache must not outlive the engine whose object it holds: a later engine reuses memory and slots.
TEST(SingletonAcrossEnginesTest, ANewEngineNeverSeesTheOldEnginesInstance) {
    {
        engine::Engine first;
        first.CreateGameObject("Managers").AddComponent<GameManager>().level = 1;
        // This lookup fills the cache, which the end of the block then has to invalidate along
        // with the engine.
        ASSERT_EQ(GameManager::instance()->level, 1);
    }
    engine::Engine second;
    // Checked before the second engine has a manager, when a stale pointer is the only thing that
    // could be returned.
    EXPECT_EQ(GameManager::instance(), nullptr);
    second.CreateGameObject("Managers").AddComponent<GameManager>().level = 2;
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->level, 2);
}

// `torte sim` restarts the game in the same process: the run booted again has not quit, whatever the run
// before it did.
TEST(SingletonAcrossEnginesTest, QuittingLastsUntilTheQuittingRunIsGoneAndTheNextRunStartsAfresh) {
    // Declared outside the block because the manager writes to it while the first engine is being
    // torn down at the closing brace.
    bool quittingWhenDestroyed = false;
    {
        engine::Engine first;
        first.CreateGameObject("Managers").AddComponent<QuitAwareManager>().quittingWhenDestroyed =
            &quittingWhenDestroyed;
        engine::GameObject& shelf = first.CreateGameObject("Shelf");
        // Must come before AddComponent, or the manager would be added to an active object and be
        // awoken.
        shelf.SetActive(false);
        shelf.AddComponent<DormantManager>();
        SingletonBase::NotifyApplicationQuit(first);
        ASSERT_TRUE(QuitAwareManager::isQuitting());
        // The flag is raised for this type too, so it has to be lowered again without the help of
        // OnDestroy.
        ASSERT_TRUE(DormantManager::isQuitting());
    }
    EXPECT_TRUE(quittingWhenDestroyed) << "the run being torn down is still quitting";

    engine::Engine second;
    // Read before any manager exists in the new engine, so the reset cannot depend on creating
    // one.
    EXPECT_FALSE(QuitAwareManager::isQuitting());
    EXPECT_FALSE(DormantManager::isQuitting());
    QuitAwareManager& manager = second.CreateGameObject("Managers").AddComponent<QuitAwareManager>();
    EXPECT_FALSE(QuitAwareManager::isQuitting());
    // The second run must be able to quit in its turn, which shows that the flag was reset and not
    // disabled.
    SingletonBase::NotifyApplicationQuit(second);
    EXPECT_TRUE(manager.sawQuittingFlag);
    EXPECT_TRUE(QuitAwareManager::isQuitting());
}

}  // namespace
}  // namespace Kestrel::Pattern
