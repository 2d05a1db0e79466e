/*
 * Checks how the stored level number picks the level to load, and how wins, losses and steps are
 * recorded. The number counts from 1 and lives in the engine's preferences; a test that cares
 * which level boots stores it before BootToLobby. Inside the three-level list it names its level
 * directly, past the end a random level is loaded while the number stays as stored, and a specific
 * level name overrides it. The later tests call the level manager directly on the booted game.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/store/PlayerData.h"
#include "engine/store/PreferenceStore.h"
#include "flow/FlowTestKit.h"
#include "flow/LevelLoader.h"
#include "flow/LevelNumber.h"
#include "flow/SavingSystem.h"

namespace flow_testing {
namespace {

using Kestrel::LevelManager;

class LevelProgressionTest : public GameTest {
  protected:
    void Store(std::int32_t levelNumber) {
        engine.preferences().SetInt(LevelManager::LEVEL_NUMBER_SAVE_KEY, levelNumber);
    }
    std::string LoadedLevel() { return CurrentLevel().gameObject().name(); }
};

// One row of the table: what is stored before the boot and what the level manager must hold after
// it.
struct LevelChoice {
    // Empty means that nothing is written at all, which is a different case from a stored 0: both
    // lead to level 1, but only the 0 is warned about.
    std::optional<std::int32_t> stored;
    const char* level;
    std::int32_t levelNumber;
    // For a level picked by its number the index equals that number and counts from 1; only a
    // random draw gives an index counting from 0.
    std::int32_t levelIndex;
    bool warned;
};

class LevelChoiceTest : public LevelProgressionTest, public ::testing::WithParamInterface<LevelChoice> {};

TEST_P(LevelChoiceTest, TheStoredNumberPicksItsSceneFromTheList) {
    const LevelChoice& choice = GetParam();
    if (choice.stored) {
        Store(*choice.stored);
    }
    BootToLobby();

    EXPECT_EQ(LoadedLevel(), choice.level);
    EXPECT_EQ(Levels().LevelNumber, choice.levelNumber);
    EXPECT_EQ(Levels().LevelIndex, choice.levelIndex);
    EXPECT_FALSE(logged.Contains("LEVEL INDEX IS BIGGER"));
    EXPECT_EQ(logged.Count("The stored level number 0 is below 1; level 1 is played"),
              choice.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelChoiceTest,
                         ::testing::Values(LevelChoice{std::nullopt, "FlowLevel_1", 1, 1, false},
                                           LevelChoice{2, "FlowLevel_2", 2, 2, false},
                                           LevelChoice{3, "FlowLevel_3", 3, 3, false},
                                           LevelChoice{0, "FlowLevel_1", 1, 1, true}));

TEST_F(LevelProgressionTest, PastTheEndOfTheListARandomSceneIsPlayedUnderTheStoredNumber) {
    // The list has three levels, so 4 is the first number past its end.
    Store(4);
    BootToLobby();

    EXPECT_EQ(Levels().LevelNumber, 4);
    ASSERT_GE(Levels().LevelIndex, 0);
    ASSERT_LT(Levels().LevelIndex, 3);
    EXPECT_EQ(LoadedLevel(), Levels().levelNames[static_cast<std::size_t>(Levels().LevelIndex)]);
    EXPECT_EQ(logged.Count("LEVEL INDEX IS BIGGER"), 1u);
}

TEST_F(LevelProgressionTest, TheRandomChoiceReachesEveryScene) {
    std::set<std::int32_t> chosen;
    // The upper bound is exclusive, so the draws are 0, 1 and 2. If they are equally likely, the
    // chance that 200 draws miss one of them is far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t index = LevelManager::ReturnRandomLevel(3);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        chosen.insert(index);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(LevelProgressionTest, TheLoopedLevelCountsRoundTheList) {
    // This check has to come before the first Store, since it covers the case where no number
    // exists yet.
    EXPECT_EQ(LevelManager::ReturnLoopedLevel(10), 1) << "nothing stored";
    EXPECT_EQ(LevelManager::ReturnLoopedLevel(0), 0);
    // An exact multiple gives the last level and not 0: 20 stored with 10 scenes gives 10, while
    // 25 gives 5 and 11 starts again at 1.
    const struct {
        std::int32_t stored;
        std::int32_t length;
        std::int32_t looped;
    } cases[] = {{25, 10, 5}, {20, 10, 10}, {11, 10, 1}, {10, 10, 10}, {3, 10, 3}, {7, 1, 1}};
    for (const auto& loop : cases) {
        Store(loop.stored);
        EXPECT_EQ(LevelManager::ReturnLoopedLevel(loop.length), loop.looped)
            << loop.stored << " stored, " << loop.length << " scenes";
    }
}

TEST_F(LevelProgressionTest, ASpecificLevelIsLoadedWhateverTheStoredNumber) {
    Store(1);
    MainSettings settings = FlowSettings();
    settings.specificLevelName = "FlowLevel_3";
    BootToLobby(settings);

    EXPECT_EQ(LoadedLevel(), "FlowLevel_3");
    EXPECT_EQ(Levels().LevelNumber, 1);
}

TEST_F(LevelProgressionTest, ASpecificLevelOutsideTheListIsRefusedAndNothingLoads) {
    BootToLobby();
    LevelManager& levels = Levels();
    levels.isSpecificLevel = true;
    levels.specificLevelName = "NoSuchLevel";
    levels.CreateLevel();
    // Ten frames leave time for a load to show, so an unchanged level name means that the refused
    // one was not loaded.
    runner.StepFrames(10);

    EXPECT_TRUE(logged.Contains("The level 'NoSuchLevel' is not in the level list"));
    EXPECT_EQ(levels.levelLoader->currentLevelName, "FlowLevel_1");
}

TEST_F(LevelProgressionTest, ASwitchedOffManagerLoadsNothing) {
    BootToLobby();
    // Both counts are taken before the manager is switched off, so a single new log line or scene
    // would be noticed.
    const std::size_t lines = logged.entries().size();
    const std::size_t scenes = engine.scenes().loadedScenes().size();
    Levels().isEnabled = false;

    EXPECT_EQ(Levels().CreateLevel(), nullptr);
    runner.StepFrames(10);
    EXPECT_EQ(logged.entries().size(), lines);
    EXPECT_EQ(engine.scenes().loadedScenes().size(), scenes);
}

TEST_F(LevelProgressionTest, ALossStoresNothingAndAWinStoresOneMoreOnDisk) {
    Store(2);
    BootToLobby();

    Levels().EndLevel(false);
    Levels().EndLevel(false);
    EXPECT_EQ(logged.Count("Track Progress:Fail"), 2u);
    EXPECT_EQ(engine.preferences().GetInt(LevelManager::LEVEL_NUMBER_SAVE_KEY), 2);

    Levels().EndLevel(true);
    EXPECT_EQ(Levels().LevelNumber, 3);
    // A second store opened on the same folder has none of the first one's values in memory, so
    // the 3 it returns must have been written to disk by the win.
    const engine::PreferenceStore reread(engine.playerData().folder(), engine.log());
    EXPECT_EQ(reread.GetInt(LevelManager::LEVEL_NUMBER_SAVE_KEY), 3);
}

TEST_F(LevelProgressionTest, AWinOnTheLastLevelNumberKeepsIt) {
    Store(MAX_LEVEL_NUMBER);
    BootToLobby();
    Levels().EndLevel(true);
    EXPECT_EQ(Levels().LevelNumber, MAX_LEVEL_NUMBER);
    EXPECT_EQ(engine.preferences().GetInt(LevelManager::LEVEL_NUMBER_SAVE_KEY), MAX_LEVEL_NUMBER);

    // SavingSystem counts levels under its own key in the saves, apart from the manager's number
    // in the preferences, so its upper limit is checked separately.
    engine.saves().SetInt(SavingSystem::LEVEL_NUMBER_SAVE_KEY, MAX_LEVEL_NUMBER);
    SavingSystem::instance()->IncreaseLevel();
    EXPECT_EQ(engine.saves().GetInt(SavingSystem::LEVEL_NUMBER_SAVE_KEY, 0), MAX_LEVEL_NUMBER);
}

TEST_F(LevelProgressionTest, AStepGoesToTheCurrentLevel) {
    BootToLobby();
    Levels().AddStep();
    EXPECT_EQ(CurrentLevel().currentSteps, 1);
}

}  // namespace
}  // namespace flow_testing
