/*
 * Drives one level from lobby to result, with currentState deciding which ending may still happen.
 * Start shows the lobby and then creates the level, so the level is there before play begins.
 * StartGameplay opens tap input at once and leaves the change of scenery to timers. Lose and Win
 * set the state first, then schedule their canvas, play their sound, stop input and end the level.
 */
#include "flow/GameManager.h"

#include "board/ClickChecker.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "flow/LevelManager.h"
#include "flow/LobbyController.h"
#include "flow/PlayerControls.h"
#include "flow/SoundManager.h"
#include "flow/UserInterfaceManager.h"
#include "mechanics/GlobalParticleController.h"

namespace {

using Kestrel::Pattern::UserInterfaceManager;

}  // namespace

const char* GameManager::StateName(GameState state) {
    switch (state) {
        case GameState::Menu:
            return "Menu";
        case GameState::Gameplay:
            return "Gameplay";
        case GameState::Lose:
            return "Lose";
        case GameState::Win:
            return "Win";
    }
    // Reached only by a value outside the four states.
    return "";
}

void GameManager::Start() {
    engine().SetTargetFrameRate(TARGET_FRAME_RATE);
    ShowLobbyEnv();
    PlayerControls::SetRotationSensitivity(PlayerControls::ROTATION_LOCKED);
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        screens->ShowLobbyCanvas();
    }
    if (Kestrel::LevelManager* levels = levelManager.get()) {
        levels->CreateLevel();
    }
    currentState = GameState::Gameplay;
}

void GameManager::StartGameplay() {
    currentState = GameState::Gameplay;
    if (ClickChecker* taps = clickChecker.get()) {
        taps->SetEnabled(true);
    }
    if (Kestrel::LevelManager* levels = levelManager.get()) {
        levels->StartLevel();
    }
    if (LobbyController* lobby = lobbyController.get()) {
        lobby->CheerCharacter();
    }
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        // Counted from the tap on start, LoadingFade is called after 1 second and the environments
        // switch after 2, so the switch comes one second into the fade.
        screens->Invoke("LoadingFade", LOADING_FADE_DELAY, &UserInterfaceManager::LoadingFade);
    }
    Invoke("ShowGameplayEnv", SHOW_GAMEPLAY_ENV_DELAY, &GameManager::ShowGameplayEnv);
}

void GameManager::StopGameplay() {
    if (ClickChecker* taps = clickChecker.get()) {
        taps->SetEnabled(false);
    }
    PlayerControls::SetRotationSensitivity(PlayerControls::ROTATION_LOCKED);
}

void GameManager::Lose() {
    // Ignores a loss once a win is pending, and a second loss after the first.
    if (currentState != GameState::Gameplay) {
        return;
    }
    currentState = GameState::Lose;
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        screens->Invoke("ShowLoseCanvas", SHOW_LOSE_CANVAS_DELAY, &UserInterfaceManager::ShowLoseCanvas);
    }
    if (SoundManager* sound = SoundManager::instance()) {
        sound->PlayLoseSound();
    }
    // Input stops now although the lose canvas comes 0.5 seconds later, so no tap reaches the
    // board in between.
    StopGameplay();
    if (Kestrel::LevelManager* levels = levelManager.get()) {
        levels->EndLevel(false);
    }
}

void GameManager::Win() {
    // The Win state must pass as well, because PreWinStatus has already set it by the time the
    // delayed call arrives.
    if (currentState != GameState::Gameplay && currentState != GameState::Win) {
        return;
    }
    currentState = GameState::Win;
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        // Added to WIN_DELAY, this puts the canvas about 4.0 + 1.2 = 5.2 seconds after the goal at
        // normal game speed.
        screens->Invoke("ShowWinCanvas", SHOW_WIN_CANVAS_DELAY, &UserInterfaceManager::ShowWinCanvas);
    }
    if (SoundManager* sound = SoundManager::instance()) {
        sound->PlayWinSound();
    }
    if (GlobalParticleController* particles = globalParticleController.get()) {
        particles->PlayWinParticles();
    }
    StopGameplay();
    if (Kestrel::LevelManager* levels = levelManager.get()) {
        levels->EndLevel(true);
    }
}

void GameManager::PreWinStatus() {
    // Changes only the state: tap input stays as it is until Win calls StopGameplay.
    currentState = GameState::Win;
}

void GameManager::ShowLobbyEnv() {
    engine::SetActiveIfAlive(gameplayEnvironment, false);
    engine::SetActiveIfAlive(lobbyEnvironment, true);
    engine::SetActiveIfAlive(gameplayRenderer, false);
    engine::SetActiveIfAlive(lobbyRenderer, true);
}

// The exact reverse of ShowLobbyEnv. It does not look at currentState, so when its timer fires it
// switches whatever the level has come to.
void GameManager::ShowGameplayEnv() {
    engine::SetActiveIfAlive(gameplayEnvironment, true);
    engine::SetActiveIfAlive(lobbyEnvironment, false);
    engine::SetActiveIfAlive(gameplayRenderer, true);
    engine::SetActiveIfAlive(lobbyRenderer, false);
}
