#include <gtest/gtest.h>

#include <memory>

#include "board/GameplaySettingsSO.h"
#include "engine/Engine.h"
#include "engine/PlayerDataFolder.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "flow/SettingsTestKit.h"
#include "support/TempFolder.h"

namespace flow_testing {
namespace {

using MotionSwitchTest = SettingsTest;

TEST_F(MotionSwitchTest, AFreshPlayerMovesInFullAndOpeningTheSettingsWritesNothing) {
    BootToLobby();
    EXPECT_FALSE(engine.motion().reduceMotion);
    OpenSettings();
    EXPECT_TRUE(Popup().motionStatus);
    EXPECT_FALSE(MarkerShown(Popup().reducedMotionImage));
    EXPECT_FALSE(HasStored(SettingsKeys::REDUCE_MOTION_STATUS));

    ASSERT_TRUE(TapButton(Names::MOTION_BUTTON_NAME));
    EXPECT_TRUE(engine.motion().reduceMotion);
    EXPECT_TRUE(MarkerShown(Popup().reducedMotionImage));
    EXPECT_TRUE(engine.saves().GetBool(SettingsKeys::REDUCE_MOTION_STATUS, false));
}

// A first run on a player's folder, over before the run under test starts: the player calms the motion in
// the settings and quits.
class PreviousRun {
  protected:
    PreviousRun() {
        engine::Engine engine;
        engine::HeadlessRunner runner(engine);
        engine::HeadlessPlatform::Install(engine, profile.path());
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(engine, std::make_shared<const MainSettings>(FlowSettings()), gameplay,
                             GameScenes::LevelFolder(FLOW_LEVELS, gameplay));
        GameScenes::Boot(engine);
        runner.Advance(3.0);
        torte::ScreenTapper tapper(engine, [&runner] { runner.StepFrame(); });
        const auto tap = [&](const char* name) {
            const torte::ScreenTapper::ButtonSpot spot = tapper.LocateButton(name);
            ASSERT_TRUE(spot.point) << spot.problem;
            tapper.Tap(*spot.point);
            runner.Advance(0.5);
        };
        tap(SettingsScreensBuilder::SETTINGS_BUTTON_NAME);
        tap(SettingsScreensBuilder::MOTION_BUTTON_NAME);
    }

    engine::testing::TempFolder profile;
};

class MotionSwitchRelaunchTest : public PreviousRun, public SettingsTest {
  protected:
    MotionSwitchRelaunchTest() { engine.OpenPlayerData(engine::PlayerDataFolder::At(profile.path())); }
};

TEST_F(MotionSwitchRelaunchTest, HoldsFromTheFirstFrameOfTheNextRunAndShowsInTheSettings) {
    BootToLobby();
    EXPECT_TRUE(engine.motion().reduceMotion) << "before the settings are ever opened";
    OpenSettings();
    EXPECT_FALSE(Popup().motionStatus);
    EXPECT_TRUE(MarkerShown(Popup().reducedMotionImage));

    ASSERT_TRUE(TapButton(Names::MOTION_BUTTON_NAME));
    EXPECT_FALSE(engine.motion().reduceMotion);
    EXPECT_FALSE(engine.saves().GetBool(SettingsKeys::REDUCE_MOTION_STATUS, true));
}

}  // namespace
}  // namespace flow_testing
