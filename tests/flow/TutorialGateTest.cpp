/*
 * Checks when a level's tutorial holds the board back from the player and when it lets go. The
 * first test asks TutorialManager directly which tutorial belongs to a level and how its stored
 * status reads. The others boot with tutorials switched on, tap the start button and watch the
 * log, the first layer's collider and the camera's rotation. Stored levels and tutorial statuses
 * are set before the boot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/StackLayer.h"
#include "engine/PreferenceStore.h"
#include "flow/FlowTestKit.h"
#include "flow/PlayerControls.h"
#include "tutorial/TutorialManager.h"

namespace flow_testing {
namespace {

class TutorialGateTest : public GameTest {
  protected:
    MainSettings WithTutorials() {
        MainSettings settings = FlowSettings();
        settings.tutorialStatus = true;
        return settings;
    }
    // The collider of the first layer stands for the whole board: while it is disabled, a tap
    // cannot hit that layer.
    bool BoardTappable() { return CurrentLevel().stackLayers.front()->layerCollider->enabled(); }
};

TEST_F(TutorialGateTest, EachLevelReadsTheKeyOfItsOwnTutorial) {
    // Levels and tutorials are numbered apart: level 5 has tutorial 3, level 8 has tutorial 4, and
    // levels 3, 6 and 25 have none.
    const struct {
        std::int32_t level;
        std::optional<std::int32_t> tutorial;
    } cases[] = {{1, 1}, {2, 2},  {3, std::nullopt}, {5, 3},  {6, std::nullopt},
                 {8, 4}, {10, 5}, {18, 6},           {21, 7}, {25, std::nullopt}};
    auto& manager = Create("TutorialManager").AddComponent<TutorialManager>();
    for (const auto& entry : cases) {
        EXPECT_EQ(TutorialManager::TutorialKeyOf(entry.level), entry.tutorial) << "level " << entry.level;
        // Despite its name the method answers true while nothing is stored as completed, also for
        // a level without a tutorial. It turns false once the tutorial's key holds
        // TUTORIAL_COMPLETED.
        EXPECT_TRUE(manager.GetTutorialCompletedStatus(entry.level)) << "level " << entry.level;
        if (entry.tutorial) {
            engine.preferences().SetInt(TutorialManager::StatusKey(*entry.tutorial),
                                        TutorialManager::TUTORIAL_COMPLETED);
            EXPECT_FALSE(manager.GetTutorialCompletedStatus(entry.level)) << "level " << entry.level;
        }
    }
    EXPECT_EQ(TutorialManager::StatusKey(3), "tutorial_3_status");
}

TEST_F(TutorialGateTest, APendingTutorialTakesTheBoardOverOneAndAHalfSecondsAfterTheStart) {
    BootToLobby(WithTutorials());
    const double start = TapStartButton();

    EXPECT_TRUE(logged.Contains("tutorial is active"));
    EXPECT_EQ(logged.Count("Track Progress:Start"), 1u);
    EXPECT_FALSE(BoardTappable());
    // Just short of the 1.5 seconds, the board must still be held.
    StepTo(start + 1.48);
    EXPECT_FALSE(BoardTappable());
    // This build has no script for tutorial 1: the level is played without it.
    StepTo(start + 1.5);
    EXPECT_TRUE(logged.Contains("Tutorial 1 has no script in this build: the level is played without it"));
    // With no script to run, the gate gives the board and the rotation back instead of leaving the
    // player stuck.
    EXPECT_TRUE(BoardTappable());
    EXPECT_EQ(PlayerControls::instance()->cameraRotationControl->yawSensitivity(),
              PlayerControls::ROTATION_FREE);
}

TEST_F(TutorialGateTest, ACompletedTutorialLeavesTheBoardToThePlayerAtOnce) {
    // Tutorial 1 belongs to level 1, where a fresh player starts.
    engine.preferences().SetInt(TutorialManager::StatusKey(1), TutorialManager::TUTORIAL_COMPLETED);
    BootToLobby(WithTutorials());
    TapStartButton();

    EXPECT_TRUE(logged.Contains("tutorial is completed"));
    EXPECT_TRUE(BoardTappable());
}

TEST_F(TutorialGateTest, ALevelWithoutATutorialOnlyFreesTheRotationWhenItsGateRuns) {
    // Level 3 has no tutorial of its own, yet the start still logs one as active, because its
    // status reads as not completed.
    engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, 3);
    BootToLobby(WithTutorials());
    const double start = TapStartButton();
    EXPECT_TRUE(logged.Contains("tutorial is active"));

    StepTo(start + 1.5);
    EXPECT_EQ(PlayerControls::instance()->cameraRotationControl->yawSensitivity(),
              PlayerControls::ROTATION_FREE);
    // No warning at all may have been logged since the boot.
    EXPECT_TRUE(
        std::none_of(logged.entries().begin(), logged.entries().end(),
                     [](const engine::LogEntry& entry) { return entry.level == engine::LogLevel::Warning; }));
    // On this path the gate leaves the colliders as they were, unlike the case of tutorial 1.
    EXPECT_FALSE(BoardTappable());
}

}  // namespace
}  // namespace flow_testing
