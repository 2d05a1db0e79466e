/*
 * Checks the in-play labels, the camera rotation switch and the wiping of a player's data. The
 * label test calls static functions and needs no game. The other two boot to the lobby first, then
 * reach the game through its singletons.
 */
#include <gtest/gtest.h>

#include "engine/store/PlayerData.h"
#include "flow/FlowTestKit.h"
#include "flow/GameCanvas.h"
#include "flow/PlayerControls.h"
#include "flow/SavingSystem.h"

namespace flow_testing {
namespace {

TEST(GameCanvasTest, TheLevelLabelAndTheMoveCounter) {
    EXPECT_EQ(GameCanvas::LevelLabel(1), "tutorial");
    EXPECT_EQ(GameCanvas::LevelLabel(2), "Level 2");
    EXPECT_EQ(GameCanvas::LevelLabel(40), "Level 40");
    EXPECT_EQ(GameCanvas::StepLabel(8), "MOVES 8");
    EXPECT_EQ(GameCanvas::StepLabel(0), "MOVES 0");
    // A count below zero is shown as 0.
    EXPECT_EQ(GameCanvas::StepLabel(-3), "MOVES 0");
}

class ScreensAndSavingTest : public GameTest {};

TEST_F(ScreensAndSavingTest, TheRotationSwitchGivesExactlyItsTwoValues) {
    BootToLobby();
    PlayerControls& controls = *PlayerControls::instance();
    controls.ChangePlayerControlsStatus(true);
    // 0.25 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(controls.cameraRotationControl->yawSensitivity(), 0.25f);
    controls.ChangePlayerControlsStatus(false);
    EXPECT_EQ(controls.cameraRotationControl->yawSensitivity(), 0.0f);
}

TEST_F(ScreensAndSavingTest, DeleteAllWipesBothStoresAndQuits) {
    BootToLobby();
    // The level number is kept under two keys, LevelManager's in the preferences and
    // SavingSystem's in the saves, so both stores get an entry to lose.
    engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, 5);
    engine.saves().SetInt("soft_amount", 300);
    SavingSystem& saving = *SavingSystem::instance();
    saving.IncreaseLevel();
    saving.TutorialPassed(3);
    EXPECT_EQ(engine.saves().GetInt(SavingSystem::LEVEL_NUMBER_SAVE_KEY, 0), 2);
    EXPECT_TRUE(engine.saves().GetBool("tutorial_3", false));
    EXPECT_FALSE(engine.quitRequested());

    saving.DeleteAll();
    EXPECT_TRUE(engine.quitRequested());
    // New stores over the same folder look at what was left there instead of asking the engine's
    // own store objects.
    const engine::PreferenceStore preferences(engine.playerData().folder(), engine.log());
    const engine::SaveStore saves(engine.playerData().folder(), engine.log());
    EXPECT_FALSE(preferences.HasKey(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY));
    EXPECT_FALSE(saves.HasKey("soft_amount"));
    EXPECT_FALSE(saves.HasKey("tutorial_3"));
}

}  // namespace
}  // namespace flow_testing
