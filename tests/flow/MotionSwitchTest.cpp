/*
 * Follows the reduced motion choice through the settings popup, the engine's motion state and the
 * save store, for a fresh player and for one who chose it in an earlier run. The popup's
 * motionStatus is the opposite of reduceMotion, so true there means full motion. The second
 * fixture must open the earlier run's folder before it boots.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/store/PlayerDataFolder.h"
#include "flow/PreviousRun.h"
#include "flow/SettingsTestKit.h"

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
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(engine.saves().GetBool(SettingsKeys::REDUCE_MOTION_STATUS, false));
}

// A first run on the player's folder calms the motion in the settings and quits.
class MotionSwitchRelaunchTest : public PreviousRun, public SettingsTest {
  protected:
    MotionSwitchRelaunchTest()
        : PreviousRun(
              {SettingsScreensBuilder::SETTINGS_BUTTON_NAME, SettingsScreensBuilder::MOTION_BUTTON_NAME},
              SettingsKeys::REDUCE_MOTION_STATUS) {
        // The folder belongs to the first base, which is destroyed last.
        engine.OpenPlayerData(engine::PlayerDataFolder::At(profile.path()));
    }
};

TEST_F(MotionSwitchRelaunchTest, HoldsFromTheFirstFrameOfTheNextRunAndShowsInTheSettings) {
    BootToLobby();
    EXPECT_TRUE(engine.motion().reduceMotion) << "before the settings are ever opened";
    OpenSettings();
    EXPECT_FALSE(Popup().motionStatus);
    EXPECT_TRUE(MarkerShown(Popup().reducedMotionImage));

    ASSERT_TRUE(TapButton(Names::MOTION_BUTTON_NAME));
    EXPECT_FALSE(engine.motion().reduceMotion);
    // Here the fallback is true, so false proves the switch back was stored.
    EXPECT_FALSE(engine.saves().GetBool(SettingsKeys::REDUCE_MOTION_STATUS, true));
}

}  // namespace
}  // namespace flow_testing
