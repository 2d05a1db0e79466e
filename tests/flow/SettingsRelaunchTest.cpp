#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/SaveStore.h"
#include "flow/PreviousRun.h"
#include "flow/SettingsTestKit.h"

namespace flow_testing {
namespace {

// The player switches sound and vibration off, or off and on again, and quits.
std::vector<const char*> SwitchingSoundAndVibration(bool switchBackOn) {
    std::vector<const char*> taps = {SettingsScreensBuilder::SETTINGS_BUTTON_NAME};
    for (int pass = 0; pass < (switchBackOn ? 2 : 1); ++pass) {
        taps.push_back(SettingsScreensBuilder::SOUND_BUTTON_NAME);
        taps.push_back(SettingsScreensBuilder::HAPTIC_BUTTON_NAME);
    }
    return taps;
}

// The run under test: the game launched again on the same player's folder.
class SettingsRelaunchTest : public ::testing::WithParamInterface<bool>,
                             public PreviousRun,
                             public SettingsTest {
  protected:
    SettingsRelaunchTest() : PreviousRun(SwitchingSoundAndVibration(GetParam()), SettingsKeys::SOUND_STATUS) {
        engine.OpenPlayerData(engine::PlayerDataFolder::At(profile.path()));
    }

    // From the lobby to the win of the first level, with its one move made by finger.
    void PlayTheFirstLevelToItsWin() {
        const double start = TapStartButton();
        StepTo(start + 2.1);
        MoveTopLayer(1, 0);
        ASSERT_TRUE(StepUntil([this] { return Shown(Screens().winCanvas); }, 8.0)) << "the level was not won";
    }
};

TEST_P(SettingsRelaunchTest, TheSwitchesOfTheLastRunHoldFromLaunchOn) {
    const bool on = GetParam();
    BootToLobby();
    OpenSettings();
    EXPECT_EQ(Popup().soundStatus, on);
    EXPECT_EQ(Popup().hapticStatus, on);
    EXPECT_EQ(Shown(Popup().disableSoundImage), !on);
    EXPECT_EQ(Shown(Popup().disabledHapticImage), !on);
    ASSERT_TRUE(TapButton(Names::CLOSE_BUTTON_NAME));
    runner.Advance(0.5);
    PlayTheFirstLevelToItsWin();
    // The taps were made: the start button's and the move's two.
    EXPECT_GE(engine.haptics().records().size(), 3u);

    if (on) {
        EXPECT_EQ(SoundsPlayed("launch_jingle"), 1u);
        EXPECT_GE(SoundsPlayed("music_loop"), 1u);
        EXPECT_GE(SoundsPlayed("pop_lift") + SoundsPlayed("pop_drop"), 2u);
        EXPECT_EQ(SoundsPlayed("cake_complete"), 1u);
        EXPECT_EQ(SoundsPlayed("win"), 1u);
        EXPECT_GE(DeliveredHaptics(), 3u);
    } else {
        EXPECT_EQ(AudibleSounds(), 0u) << "no jingle, no music, no pop, no cake, no win";
        EXPECT_EQ(DeliveredHaptics(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(LastRun, SettingsRelaunchTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& run) {
                             return run.param ? "SwitchedOffAndOnAgain" : "SwitchedOff";
                         });

}  // namespace
}  // namespace flow_testing
