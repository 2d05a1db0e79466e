/*
 * Drives the settings pop-up and the in-play vibration switch by finger and checks what follows on
 * screen, in the sound and haptic records, in the save store and in the browser. A test boots to
 * the lobby, then opens the pop-up or starts play, taps buttons by name and lets game time run for
 * animations and delays to finish. The pop-up's switches write their choice to the save store,
 * while the quick switch only changes the running game. The last test uses the same kit to follow
 * a merge and its sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Button.h"
#include "flow/GameSounds.h"
#include "flow/HapticCanvas.h"
#include "flow/SettingsTestKit.h"
#include "flow/SoundManager.h"

namespace flow_testing {
namespace {

using Keys = SettingsKeys;

class SettingsPopupTest : public SettingsTest {
  protected:
    // Walks the canvas by object name down to the gear's button, so that a test can read whether
    // it accepts taps. The steps are dereferenced unchecked, so SafeArea and the button must both
    // exist under the settings button canvas.
    engine::Button& Gear() {
        return *Screens()
                    .settingsButtonCanvas->transform()
                    .Find("SafeArea")
                    ->Find(Names::SETTINGS_BUTTON_NAME)
                    ->gameObject()
                    .GetComponent<engine::Button>();
    }
    // Starts play and waits for the in-play screen, where the quick vibration switch is.
    void StartPlay() {
        const double start = TapStartButton();
        // StepTo takes a point in engine time, not a length, so the wait is added to the moment of
        // the tap.
        StepTo(start + 2.1);
    }
};

TEST_F(SettingsPopupTest,
       AFreshInstallHearsTheJingleThenTheMusicAndTheSettingsShowBothSwitchesOnWritingNothing) {
    BootToLobby();
    EXPECT_EQ(SoundsPlayed("launch_jingle"), 1u);
    EXPECT_EQ(SoundsPlayed("music_loop"), 0u) << "the music waits for the jingle";
    // The extra second leaves room for the jingle to start after time zero and for the music to
    // follow it.
    StepTo(GameSounds::LaunchJingle()->duration() + 1.0);
    EXPECT_EQ(SoundsPlayed("music_loop"), 1u);
    EXPECT_FALSE(Shown(Screens().settingsCanvas));

    OpenSettings();
    EXPECT_TRUE(Shown(Screens().settingsCanvas));
    EXPECT_TRUE(Popup().soundStatus);
    EXPECT_TRUE(Popup().hapticStatus);
    EXPECT_FALSE(Shown(Popup().disableSoundImage));
    EXPECT_FALSE(Shown(Popup().disabledHapticImage));
    // Both switches read as on although neither key exists, so on is the default and showing it
    // must not store it.
    EXPECT_FALSE(HasStored(Keys::SOUND_STATUS));
    EXPECT_FALSE(HasStored(Keys::HAPTIC_STATUS));
    EXPECT_TRUE(engine.haptics().enabled());
    EXPECT_EQ(SoundsPlayed("music_loop"), 1u) << "opening the settings does not restart the music";
}

TEST_F(SettingsPopupTest, TheSoundRowSwitchesSoundOffAndBackOnAndStoresEachChoice) {
    BootToLobby();
    StepTo(GameSounds::LaunchJingle()->duration() + 1.0);
    OpenSettings();
    SoundManager& sounds = *SoundManager::instance();

    // The tap is asserted, because the checks after it mean nothing if the button was not hit.
    ASSERT_TRUE(TapButton(Names::SOUND_BUTTON_NAME));
    EXPECT_FALSE(Popup().soundStatus);
    EXPECT_TRUE(Shown(Popup().disableSoundImage));
    EXPECT_FALSE(sounds.soundEnabled);
    EXPECT_FALSE(sounds.musicSource->isPlaying());
    EXPECT_TRUE(HasStored(Keys::SOUND_STATUS));
    // Stored() falls back to true for a missing key, so false can only come from a written value.
    EXPECT_FALSE(Stored(Keys::SOUND_STATUS));
    // Asks for a sound directly while sound is off: no play of it may be recorded.
    sounds.PlayWinSound();
    EXPECT_EQ(SoundsPlayed("win"), 0u);

    ASSERT_TRUE(TapButton(Names::SOUND_BUTTON_NAME));
    EXPECT_TRUE(Popup().soundStatus);
    EXPECT_FALSE(Shown(Popup().disableSoundImage));
    EXPECT_TRUE(Stored(Keys::SOUND_STATUS));
    EXPECT_TRUE(sounds.musicSource->isPlaying());
    // The first play followed the jingle and the second comes from this tap, which makes 2.
    EXPECT_EQ(SoundsPlayed("music_loop"), 2u) << "turning sound on starts the music from its beginning";
    // The sound row must leave the vibration key alone, still unwritten after two taps.
    EXPECT_FALSE(HasStored(Keys::HAPTIC_STATUS));
}

TEST_F(SettingsPopupTest,
       VibrationOffIsStoredSilencesTheLightImpactAndHoldsInPlayUntilTheQuickSwitchTurnsItOn) {
    BootToLobby();
    OpenSettings();
    ASSERT_TRUE(TapButton(Names::HAPTIC_BUTTON_NAME));
    EXPECT_FALSE(Popup().hapticStatus);
    EXPECT_TRUE(Shown(Popup().disabledHapticImage));
    EXPECT_TRUE(HasStored(Keys::HAPTIC_STATUS));
    EXPECT_FALSE(Stored(Keys::HAPTIC_STATUS));
    EXPECT_FALSE(engine.haptics().enabled());
    ASSERT_TRUE(TapButton(Names::CLOSE_BUTTON_NAME));
    // Gives the pop-up time to close before the start button is tapped.
    runner.Advance(0.5);

    StartPlay();
    // A haptic asked for while vibration is off is still recorded, but marked as not delivered.
    // The list must hold something before back() is read.
    ASSERT_FALSE(engine.haptics().records().empty());
    EXPECT_EQ(engine.haptics().records().back().type, engine::HapticType::LightImpact);
    EXPECT_FALSE(engine.haptics().records().back().delivered) << "the start button's tap";
    // The quick switch applied the stored switch as the in-play screen came up.
    auto& quick = *engine.FindObjectOfType<HapticCanvas>();
    EXPECT_FALSE(quick.hapticStatus);
    EXPECT_TRUE(Shown(quick.disabledHapticImage));

    ASSERT_TRUE(TapButton(Names::QUICK_HAPTIC_BUTTON_NAME));
    EXPECT_TRUE(quick.hapticStatus);
    EXPECT_TRUE(engine.haptics().enabled());
    EXPECT_FALSE(Shown(quick.disabledHapticImage));
    // The move is two taps, a lift from plate 1 and a drop on plate 0, so the last record belongs
    // to the drop.
    MoveTopLayer(1, 0);
    EXPECT_TRUE(engine.haptics().records().back().delivered) << "the drop's tap";
    EXPECT_FALSE(Stored(Keys::HAPTIC_STATUS)) << "the quick switch lasts for the level";
}

TEST_F(SettingsPopupTest, TwoTapsOnTheQuickSwitchTurnVibrationOffAndOnAgain) {
    BootToLobby();
    StartPlay();
    auto& quick = *engine.FindObjectOfType<HapticCanvas>();

    ASSERT_TRUE(TapButton(Names::QUICK_HAPTIC_BUTTON_NAME));
    EXPECT_FALSE(quick.hapticStatus);
    EXPECT_FALSE(engine.haptics().enabled());
    EXPECT_TRUE(Shown(quick.disabledHapticImage));
    ASSERT_TRUE(TapButton(Names::QUICK_HAPTIC_BUTTON_NAME));
    EXPECT_TRUE(quick.hapticStatus);
    EXPECT_TRUE(engine.haptics().enabled());
    EXPECT_FALSE(Shown(quick.disabledHapticImage));
    // Even after switching off and on again, the quick switch has written nothing to the save
    // store.
    EXPECT_FALSE(HasStored(Keys::HAPTIC_STATUS));
}

TEST_F(SettingsPopupTest, ASecondTapOnTheSettingsButtonDoesNothingUntilThePopupHasClosed) {
    BootToLobby();
    // The point is worked out once, so both taps land on the same spot even when the button no
    // longer accepts them.
    const glm::vec2 gear = ButtonPoint(Names::SETTINGS_BUTTON_NAME);
    tapper.Tap(gear);
    engine::Animator& animator = *Popup().canvasAnimator;
    EXPECT_TRUE(Shown(Screens().settingsCanvas));
    EXPECT_TRUE(animator.IsInState(SettingsCanvas::APPEARING_STATE));
    EXPECT_FALSE(Gear().interactable());
    // Lets the opening animation get past its start. Without these frames a restarted animation
    // could hardly be told from one that simply went on.
    runner.StepFrames(4);
    const double opened = animator.normalizedTime();
    tapper.Tap(gear);
    // Opening again would set the animation back to its start, and its time would fall below the
    // value noted before the tap.
    EXPECT_GT(animator.normalizedTime(), opened) << "the pop-up did not open again";

    ASSERT_TRUE(TapButton(Names::CLOSE_BUTTON_NAME));
    const double closed = engine.time().time();
    EXPECT_TRUE(animator.IsInState(SettingsCanvas::DISAPPEARING_STATE));
    // The gear accepts taps again as soon as closing begins, while the canvas itself stays up
    // until HIDE_DELAY has passed.
    EXPECT_TRUE(Gear().interactable());
    // Looks 0.05 seconds before and after the delay, so hiding too early and hiding too late both
    // fail.
    StepTo(closed + SettingsCanvas::HIDE_DELAY - 0.05);
    EXPECT_TRUE(Shown(Screens().settingsCanvas));
    StepTo(closed + SettingsCanvas::HIDE_DELAY + 0.05);
    EXPECT_FALSE(Shown(Screens().settingsCanvas));

    OpenSettings();
    EXPECT_TRUE(Shown(Screens().settingsCanvas));
    EXPECT_TRUE(animator.IsInState(SettingsCanvas::APPEARING_STATE));
}

TEST_F(SettingsPopupTest, TheLinksAskTheBrowserForTheConfiguredPages) {
    MainSettings settings = FlowSettings();
    // One https and one http address, so both schemes are seen to open.
    settings.links = {.privacyPolicy = "https://torte.game/test/privacy",
                      .termsOfService = "http://torte.game/test/terms"};
    BootToLobby(settings);
    OpenSettings();
    ASSERT_TRUE(TapButton(Names::PRIVACY_POLICY_BUTTON_NAME));
    ASSERT_TRUE(TapButton(Names::TERMS_OF_SERVICE_BUTTON_NAME));

    std::vector<std::string> asked;
    for (const engine::WebPageRecord& record : engine.browser().records()) {
        EXPECT_TRUE(record.opened) << record.address;
        asked.push_back(record.address);
    }
    // Comparing the whole list checks the order of the taps too, and that each one asked for a
    // single page.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"https://torte.game/test/privacy", "http://torte.game/test/terms"}));
}

TEST_F(SettingsPopupTest, AThreeInARowMergeChimesAsItResolves) {
    MainSettings settings = FlowSettings();
    // Replaces the level list, so the first level played is the one set up for a merge.
    settings.levelNames = {"FlowMergeLevel"};
    BootToLobby(settings);
    StartPlay();
    MoveTopLayer(1, 0);
    // Right after the drop the layer has not landed and merged, so no chime may be heard yet.
    EXPECT_EQ(SoundsPlayed("merge"), 0u);
    // The flight, the landing and the whole merge.
    runner.Advance(3.0);
    EXPECT_EQ(SoundsPlayed("merge"), 1u);
    const auto& merged = CurrentLevel().stackPositions.front()->GetStackLayers();
    // The merge leaves a single layer on the first plate. The size is asserted because front() on
    // an empty list is undefined.
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged.front()->GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
}

}  // namespace
}  // namespace flow_testing
