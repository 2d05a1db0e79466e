/*
 * Taps the buttons that start, replay and leave a level in the running game and checks what each
 * tap leaves behind on the screens, in the loaded scenes, in the saved coins and in the analytics
 * records. A test boots to the lobby, brings the game to the screen that holds the button, notes
 * the values from before the tap and compares them afterwards. Coins are read from the save store
 * rather than from the running game, so a reward counts only once it has been saved.
 */
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "flow/CurrencyManager.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/LoseContinueButton.h"
#include "flow/ScreenTestKit.h"
#include "flow/StartRaceButton.h"
#include "flow/WinContinueButton.h"

namespace flow_testing {
namespace {

using Kestrel::Pattern::StartRaceButton;

class ResultButtonsTest : public ScreenTest {
  protected:
    // The stored balance, as the next main scene will read it.
    std::int32_t StoredCoins() { return engine.saves().GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0); }

    // Tells the two ways back to the lobby apart: replay and the win's continue pass through the
    // first scene, the loss's continue does not.
    bool FirstSceneLoaded() const {
        return engine.scenes().GetSceneByName(GameScenes::FIRST_SCENE_NAME) != engine::NO_SCENE;
    }
};

TEST_F(ResultButtonsTest, TheStartButtonTakesOneTapAndShowsTheInPlayScreenTwoRealSecondsLater) {
    BootToLobby();
    // At half speed a delay counted in game seconds would take twice as many real ones, so the
    // checks on both sides of the delay show which clock it follows.
    engine.time().SetTimeScale(0.5);
    // Looked up before the first tap, so that the second one lands on the same spot whatever the
    // first has changed.
    const glm::vec2 button = ButtonPoint(MainScreens::START_BUTTON_NAME);
    const double start = TapStartButton();
    tapper.Tap(button);

    EXPECT_EQ(logged.Count("Track Progress:Start"), 1u) << "the second tap starts nothing";
    EXPECT_EQ(engine.haptics().records().size(), 1u);
    StepTo(start + StartRaceButton::SHOW_GAMEPLAY_CANVAS_DELAY - 0.02);
    EXPECT_FALSE(Shown(Screens().gameplayCanvas));
    StepTo(start + StartRaceButton::SHOW_GAMEPLAY_CANVAS_DELAY);
    EXPECT_TRUE(Shown(Screens().gameplayCanvas));
    EXPECT_FALSE(Shown(Screens().menuCanvas));
}

TEST_F(ResultButtonsTest, ReplayLoadsTheFirstSceneAtOnceAndBringsTheSameLevelBackWithNothingReported) {
    // Written before the boot, and not the first level, so that a replay falling back to the
    // beginning would show in the level's name.
    engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, 2);
    BootToLobby();
    StartPlaying();
    Levels().AddStep();
    const std::size_t records = AnalyticsRecords().size();
    const std::int32_t coins = StoredCoins();

    ASSERT_TRUE(TapButton(MainScreens::REPLAY_BUTTON_NAME));
    EXPECT_TRUE(FirstSceneLoaded());
    EXPECT_EQ(engine.scenes().GetSceneByName(GameScenes::MAIN_SCENE_NAME), engine::NO_SCENE);
    EXPECT_EQ(AnalyticsRecords().size(), records);
    EXPECT_EQ(StoredCoins(), coins);
    EXPECT_EQ(engine.preferences().GetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY), 2);

    ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT));
    EXPECT_EQ(CurrentLevel().gameObject().name(), "FlowLevel_2");
}

TEST_F(ResultButtonsTest, ContinueAfterALossCreditsAHundredCoinsReportsTheFailureAgainAndReplaysTheLevel) {
    BootToLobby();
    LoseToTheLoseScreen();
    ASSERT_EQ(FailReports(1), 1u) << "the loss itself";
    const std::int32_t coins = StoredCoins();
    // Kept from before the tap, so that the wait for the next lobby can tell the new game from the
    // lost one.
    const engine::ObjectId lostGame = Game().id();

    ASSERT_TRUE(TapButton(MainScreens::LOSE_CONTINUE_BUTTON_NAME));
    EXPECT_EQ(StoredCoins(), coins + LoseContinueButton::CONSOLATION_COINS);
    EXPECT_EQ(FailReports(1), 2u);

    ASSERT_TRUE(NextLobby(lostGame));
    EXPECT_FALSE(FirstSceneLoaded()) << "the main scene is loaded directly";
    EXPECT_EQ(CurrentLevel().gameObject().name(), "FlowLevel_1");
    EXPECT_EQ(StoredCoins(), coins + LoseContinueButton::CONSOLATION_COINS) << "credited once";
    EXPECT_EQ(FailReports(1), 2u);
}

TEST_F(ResultButtonsTest, ContinueAfterAWinFliesTheCoinsAndLoadsTheFirstSceneOneGameSecondLater) {
    BootToLobby();
    WinToTheWinScreen();
    engine.time().SetTimeScale(0.5);

    const std::size_t collects = SoundsPlayed("coin_collect");
    const std::int32_t coins = StoredCoins();
    const glm::vec2 button = ButtonPoint(MainScreens::WIN_CONTINUE_BUTTON_NAME);
    tapper.Tap(button);
    // Game time, not real time: at half speed the delay of one game second lasts two real ones.
    const double tapped = engine.time().time();
    tapper.Tap(button);
    EXPECT_EQ(SoundsPlayed("coin_collect"), collects + 1) << "the second tap does nothing";

    ASSERT_TRUE(StepUntil([this] { return FirstSceneLoaded(); }, 3.0));
    const double loaded = engine.time().time();
    // The load is only noticed between frames, so the lower bound gives way by one frame and the
    // upper one by 0.05 seconds.
    EXPECT_GE(loaded - tapped, WinContinueButton::CHANGE_LEVEL_DELAY - engine::HeadlessRunner::FRAME_SECONDS);
    EXPECT_LE(loaded - tapped, WinContinueButton::CHANGE_LEVEL_DELAY + 0.05);
    const MainSettings settings = FlowSettings();
    // Read as soon as the first scene is loaded, so every flying image must have paid its share
    // into the store before the scene changes.
    EXPECT_EQ(StoredCoins(), coins + settings.coinFlight.coinImages * FlyingCoinsCanvas::COINS_PER_IMAGE)
        << "the reward the screen shows has landed";
    ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT));
    EXPECT_EQ(CurrentLevel().gameObject().name(), "FlowLevel_2");
}

}  // namespace
}  // namespace flow_testing
