/*
 * Plays the booted game through its main course, from the first scene to the lobby, the start of
 * play, and a win or a loss, and checks what the player sees and can touch at each point. Most
 * tests boot to the lobby, act through the start button or the game manager, then step frames to
 * moments measured on the unscaled clock. Timed events are bracketed by one check just before they
 * are due and one when they are due. The last tests load the main scene again to see what survives
 * or is reused.
 */
#include <gtest/gtest.h>

#include "board/ClickChecker.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/PictureCache.h"
#include "engine/core/UiImage.h"
#include "engine/input/DragRotate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/store/PreferenceStore.h"
#include "flow/FlowTestKit.h"
#include "flow/GameCanvas.h"
#include "flow/LevelTextView.h"
#include "flow/PlayerControls.h"
#include "flow/SoundManager.h"
#include "flow/StepTextView.h"
#include "mechanics/GlobalParticleController.h"
#include "tutorial/FingerAnimations.h"

namespace flow_testing {
namespace {

using GameState = GameManager::GameState;

class GameFlowTest : public GameTest {
  protected:
    // The yaw sensitivity tells whether the camera can be turned: it equals ROTATION_LOCKED in the
    // lobby and after a win, and ROTATION_FREE during play.
    float Yaw() { return PlayerControls::instance()->cameraRotationControl->yawSensitivity(); }
    // Separate from BoardTappable: this is the switch on the click checker, while that one looks
    // at the colliders a tap would hit.
    bool TapsOn() { return Game().clickChecker->enabled(); }
    std::string StepText() {
        return Screens().gameplayCanvas->GetComponent<GameCanvas>()->stepTextView->stepTextView->text();
    }
    std::string LevelText() {
        return Screens().gameplayCanvas->GetComponent<GameCanvas>()->levelTextView->levelTextView->text();
    }
    // One disabled layer collider is enough for false. Of the stack positions only the first is
    // looked at, so the level must have at least one.
    bool BoardTappable() {
        for (const engine::Ref<StackLayer>& layer : CurrentLevel().stackLayers) {
            if (!layer->layerCollider->enabled()) {
                return false;
            }
        }
        return CurrentLevel().stackPositions.front()->stackPositionCollider->enabled();
    }
};

class FirstSceneWaitTest : public GameTest, public ::testing::WithParamInterface<double> {};

TEST_P(FirstSceneWaitTest, TheFirstSceneStaysUpForItsWaitThenTheMainSceneReplacesIt) {
    const double wait = GetParam();
    MainSettings settings = FlowSettings();
    settings.firstSceneWait = wait;
    Register(settings);
    // The boot happens with the next frame, so the first scene can be looked up only after this
    // step.
    runner.StepFrame();
    ASSERT_NE(engine.scenes().GetSceneByName(GameScenes::FIRST_SCENE_NAME), engine::NO_SCENE);
    ASSERT_TRUE(StepUntil(
        [this] { return engine.scenes().GetSceneByName(GameScenes::MAIN_SCENE_NAME) != engine::NO_SCENE; },
        wait + 1.0));
    // The main scene's load is done within a few frames; after that only the wait holds it back.
    EXPECT_GE(engine.time().unscaledTime(), wait);
    // With a wait of 2.0 the main scene has to appear between 2.0 and 2.05 s. With 0.0 the same
    // margin limits the loading itself.
    EXPECT_LE(engine.time().unscaledTime(), wait + 0.05);
    EXPECT_EQ(engine.scenes().GetSceneByName(GameScenes::FIRST_SCENE_NAME), engine::NO_SCENE);
}

INSTANTIATE_TEST_SUITE_P(Waits, FirstSceneWaitTest, ::testing::Values(0.0, 0.5, 2.0));

TEST_F(GameFlowTest, TheLobbyShowsWhileTheLevelLoadsBehindItAlreadyInGameplayState) {
    BootToLobby();

    EXPECT_EQ(Game().currentState, GameState::Gameplay);
    EXPECT_EQ(engine.targetFrameRate(), GameManager::TARGET_FRAME_RATE);
    // Play is held back in three ways while the lobby shows, although the state is already
    // Gameplay: the camera is locked, the click checker is off and the board's colliders are
    // disabled.
    EXPECT_EQ(Yaw(), PlayerControls::ROTATION_LOCKED);
    EXPECT_FALSE(TapsOn());
    EXPECT_TRUE(Shown(Screens().menuCanvas));
    EXPECT_FALSE(Shown(Screens().gameplayCanvas));
    EXPECT_TRUE(Shown(Game().lobbyEnvironment));
    EXPECT_FALSE(Shown(Game().gameplayEnvironment));
    EXPECT_EQ(CurrentLevel().gameObject().name(), "FlowLevel_1");
    EXPECT_FALSE(BoardTappable());
    EXPECT_TRUE(logged.Contains("No currentlevel detected, might be issues with displaying steps"));
    // Loading the level does not count as starting it; the start is tracked when play begins.
    EXPECT_FALSE(logged.Contains("Track Progress:Start"));
}

TEST_F(GameFlowTest, TheStartButtonStartsPlayOnItsTimeline) {
    BootToLobby();
    // The zero point for each time below.
    const double start = TapStartButton();

    // The button goes dead with the first tap, so a second one cannot start play again.
    EXPECT_FALSE(engine.ui().FindButton(MainScreens::START_BUTTON_NAME)->interactable());
    EXPECT_TRUE(TapsOn());
    EXPECT_TRUE(BoardTappable());
    EXPECT_EQ(Yaw(), PlayerControls::ROTATION_FREE);
    EXPECT_TRUE(logged.Contains("tutorial is completed"));
    EXPECT_EQ(logged.Count("Track Progress:Start"), 1u);
    // The fixture levels have a budget of 2 moves and none is spent yet.
    EXPECT_EQ(StepText(), "MOVES 2");
    ASSERT_FALSE(engine.haptics().records().empty());
    EXPECT_EQ(engine.haptics().records().back().type, engine::HapticType::LightImpact);

    // StepTo stops within half a frame of its target. The fade has to be absent at 0.98 s and
    // present at 1.0 s, which pins it to that gap.
    StepTo(start + 0.98);
    EXPECT_FALSE(logged.Contains("Scene fade"));
    StepTo(start + 1.0);
    EXPECT_TRUE(logged.Contains("Scene fade"));

    // Environments and canvases change over together two seconds after the click; until then the
    // lobby stays up.
    StepTo(start + 1.98);
    EXPECT_TRUE(Shown(Game().lobbyEnvironment));
    EXPECT_FALSE(Shown(Screens().gameplayCanvas));
    StepTo(start + 2.0);
    EXPECT_FALSE(Shown(Game().lobbyEnvironment));
    EXPECT_TRUE(Shown(Game().gameplayEnvironment));
    EXPECT_TRUE(Shown(Screens().gameplayCanvas));
    EXPECT_FALSE(Shown(Screens().menuCanvas));
    EXPECT_EQ(LevelText(), "tutorial");
}

TEST_F(GameFlowTest, AWinAfterThePendingWinStoresTheNextLevelAndShowsTheWinScreen) {
    BootToLobby();
    TapStartButton();

    // The pending win already sets the state to Win, yet taps stay on and no sound or screen
    // follows until Win() is called.
    Game().PreWinStatus();
    EXPECT_EQ(Game().currentState, GameState::Win);
    // The loss the last step scheduled finds the win pending and does nothing.
    Game().Lose();
    EXPECT_EQ(Game().currentState, GameState::Win);
    EXPECT_EQ(SoundsPlayed("lose"), 0u);
    EXPECT_FALSE(logged.Contains("Track Progress:Fail"));
    EXPECT_TRUE(TapsOn());

    // The state is already Win, and this call must still do its work: lock the input, play the
    // sound, track the completion and store the next level.
    Game().Win();
    const double won = engine.time().unscaledTime();
    EXPECT_EQ(Game().currentState, GameState::Win);
    EXPECT_FALSE(TapsOn());
    EXPECT_EQ(Yaw(), PlayerControls::ROTATION_LOCKED);
    EXPECT_EQ(SoundsPlayed("win"), 1u);
    EXPECT_TRUE(logged.Contains("Track Progress:Complete"));
    EXPECT_EQ(Levels().LevelNumber, 2);
    // The next level is in the preferences as soon as Win() returns, well before the win screen
    // shows.
    EXPECT_EQ(engine.preferences().GetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY), 2);
    // The particles are checked one frame after the win.
    runner.StepFrame();
    EXPECT_TRUE(Game().globalParticleController->winParticles->isPlaying());

    StepTo(won + 1.18);
    EXPECT_FALSE(Shown(Screens().winCanvas));
    StepTo(won + 1.2);
    EXPECT_TRUE(Shown(Screens().winCanvas));
    EXPECT_FALSE(Shown(Screens().gameplayCanvas));
}

TEST_F(GameFlowTest, TheLossComesOneRealSecondAfterTheBudgetIsSpentAndItsScreenHalfAGameSecondLater) {
    BootToLobby();
    TapStartButton();
    // Half speed pulls the two clocks apart, so each delay shows which one it follows.
    engine.time().SetTimeScale(0.5);

    // Two steps use up the whole budget of 2 moves.
    Levels().AddStep();
    Levels().AddStep();
    const double spent = engine.time().unscaledTime();
    EXPECT_EQ(StepText(), "MOVES 0");
    StepTo(spent + 0.98);
    EXPECT_EQ(Game().currentState, GameState::Gameplay);
    // One second on the unscaled clock. Had the delay followed game time, it would take two real
    // seconds here and the state would still be Gameplay.
    StepTo(spent + 1.0);
    EXPECT_EQ(Game().currentState, GameState::Lose);
    EXPECT_EQ(SoundsPlayed("lose"), 1u);
    EXPECT_EQ(logged.Count("Track Progress:Fail"), 1u);
    EXPECT_FALSE(TapsOn());

    // 0.5 s of game time at half speed.
    StepTo(spent + 1.98);
    EXPECT_FALSE(Shown(Screens().loseCanvas));
    // The loss comes at 1.0 s, and 0.5 s of game time at half speed takes another 1.0 s, so the
    // screen is due at 2.0 s.
    StepTo(spent + 2.0);
    EXPECT_TRUE(Shown(Screens().loseCanvas));

    // A win arriving after the loss changes nothing.
    Game().Win();
    EXPECT_EQ(Game().currentState, GameState::Lose);
    EXPECT_EQ(SoundsPlayed("win"), 0u);
    // A level number is stored by a win that counts, so after a loss the key must not exist.
    EXPECT_FALSE(engine.preferences().HasKey(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY));
}

TEST_F(GameFlowTest, AManagerThatHasNotStartedIgnoresWinAndLose) {
    Register();
    runner.StepFrame();
    // No frame is stepped between adding the component and the calls, so the manager has not
    // started and both must leave it in the Menu state.
    auto& early = Create("EarlyGameManager").AddComponent<GameManager>();
    early.Win();
    early.Lose();
    EXPECT_EQ(early.currentState, GameState::Menu);
    EXPECT_EQ(SoundsPlayed("win") + SoundsPlayed("lose"), 0u);
}

TEST_F(GameFlowTest, AStartBeforeTheLevelHasLoadedRunsWhenTheLevelArrives) {
    Register();
    ASSERT_TRUE(StepUntil([] { return GameManager::instance() != nullptr; }, BOOT_TIMEOUT));
    // Makes sure the start below really comes before the level; otherwise the test would show
    // nothing about the deferred start.
    ASSERT_EQ(Levels().GetCurrentLevel(), nullptr);

    Game().StartGameplay();
    EXPECT_FALSE(logged.Contains("tutorial is completed"));
    ASSERT_TRUE(StepUntil([this] { return Levels().GetCurrentLevel() != nullptr; }, BOOT_TIMEOUT));
    // Exactly once: the early request is kept until the level arrives and is not run a second
    // time.
    EXPECT_EQ(logged.Count("tutorial is completed"), 1u);
    EXPECT_EQ(logged.Count("Track Progress:Start"), 1u);
    EXPECT_TRUE(BoardTappable());
}

TEST_F(GameFlowTest, ANewMainSceneKeepsTheSurvivingSoundManager) {
    BootToLobby();
    // Ids are compared instead of addresses, since a new object could be placed where a destroyed
    // one was.
    const engine::ObjectId survivor = SoundManager::instance()->id();
    const engine::ObjectId firstGame = Game().id();

    engine.scenes().LoadScene(GameScenes::MAIN_SCENE_INDEX);
    // The null check comes first because Game() dereferences the instance, which may be missing
    // between scenes. The changed id keeps the old manager and its lobby from ending the wait at
    // once.
    ASSERT_TRUE(StepUntil(
        [&] { return GameManager::instance() != nullptr && Game().id() != firstGame && LobbyIsUp(); },
        BOOT_TIMEOUT));
    runner.StepFrame();

    EXPECT_EQ(SoundManager::instance()->id(), survivor);
    EXPECT_EQ(engine.FindObjectsOfType<SoundManager>().size(), 1u);
}

// Every level's start builds the main scene again; what it painted in code the first time is taken from
// the engine's picture cache, not painted again.
TEST_F(GameFlowTest, AMainSceneBuiltAgainPaintsNoPictureTwice) {
    // Finds the picture on the tutorial's hand by object name and returns the image's address, or
    // null when there is no such object, so two calls can be compared for identity.
    const auto handPicture = [this]() -> const engine::Image* {
        for (const engine::UiImage* image : engine.FindObjectsOfType<engine::UiImage>(true)) {
            if (image->gameObject().name() == FingerAnimations::HAND_CHILD) {
                return image->sprite().image.get();
            }
        }
        return nullptr;
    };
    BootToLobby();
    const std::size_t painted = engine.pictures().count();
    const engine::Image* hand = handPicture();
    ASSERT_NE(hand, nullptr) << "the tutorial's hand is not on the main scene";
    // Also keeps the later comparison from passing on two empty caches.
    EXPECT_GT(painted, 26u) << "the order cards' 26 layer pictures and the screens' art are painted and kept";
    const engine::ObjectId firstGame = Game().id();

    engine.scenes().LoadScene(GameScenes::MAIN_SCENE_INDEX);
    ASSERT_TRUE(StepUntil(
        [&] { return GameManager::instance() != nullptr && Game().id() != firstGame && LobbyIsUp(); },
        BOOT_TIMEOUT));

    // An unchanged count shows that nothing was added, and the same address shows that the rebuilt
    // hand uses the very image painted the first time.
    EXPECT_EQ(engine.pictures().count(), painted);
    EXPECT_EQ(handPicture(), hand);
}

}  // namespace
}  // namespace flow_testing
