#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

namespace Kestrel {
class LevelManager;
}
class ClickChecker;
class GlobalParticleController;
class LobbyController;

// Owns the coarse state of the main scene while one level is played: prepares the lobby when the scene
// starts, switches to the puzzle when the start button is tapped and closes the level as lost or won. A game
// manager lives for one main scene, so for one level.
class GameManager final : public Kestrel::Pattern::Singleton<GameManager> {
  public:
    enum class GameState : std::int32_t {
        // A fresh manager that has not started yet.
        Menu = 0,
        // The level may still be won or lost; set at start, while the lobby is still shown.
        Gameplay = 1,
        Lose = 2,
        // Won, or the goal is reached and the win is pending.
        Win = 3,
    };

    static constexpr int TARGET_FRAME_RATE = 120;
    // After the goal is reached the win follows this much later, on the unscaled clock (the loss after the
    // last allowed step follows Level::LOSE_DELAY later).
    static constexpr double WIN_DELAY = 4.0;
    static constexpr double LOADING_FADE_DELAY = 1.0;
    static constexpr double SHOW_GAMEPLAY_ENV_DELAY = 2.0;
    static constexpr double SHOW_LOSE_CANVAS_DELAY = 0.5;
    static constexpr double SHOW_WIN_CANVAS_DELAY = 1.2;

    engine::Ref<Kestrel::LevelManager> levelManager;
    // Listens to taps only while enabled.
    engine::Ref<ClickChecker> clickChecker;
    engine::Ref<GlobalParticleController> globalParticleController;
    engine::Ref<engine::GameObject> lobbyEnvironment;
    engine::Ref<engine::GameObject> gameplayEnvironment;
    // Switched with lobbyEnvironment.
    engine::Ref<engine::GameObject> lobbyRenderer;
    // Switched with gameplayEnvironment.
    engine::Ref<engine::GameObject> gameplayRenderer;
    engine::Ref<LobbyController> lobbyController;
    GameState currentState = GameState::Menu;

    // Begins play; the lobby's start button calls it.
    void StartGameplay();
    // Tap input off and the camera rotation locked.
    void StopGameplay();
    // Closes the level as lost, only while in Gameplay.
    void Lose();
    // Marks the win as pending, so that a pending loss is ignored.
    void PreWinStatus();
    // Closes the level as won, in Gameplay or with the win pending.
    void Win();
    void ShowLobbyEnv();
    void ShowGameplayEnv();

    // The name of a state as snapshots and logs write it.
    static const char* StateName(GameState state);

  private:
    void Start() override;
};
