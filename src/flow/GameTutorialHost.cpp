/*
 * Answers the tutorials' questions from the live game objects and keeps no state of its own, so a
 * level change needs no update here.
 */
#include "flow/GameTutorialHost.h"

#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/PlayerControls.h"

namespace {

Kestrel::LevelManager* CurrentLevelManager() {
    GameManager* game = GameManager::instance();
    return game != nullptr ? game->levelManager.get() : nullptr;
}

}  // namespace

// Gives 0 while there is no game manager or level manager, just as CurrentLevel gives null, so
// callers must expect both.
std::int32_t GameTutorialHost::LevelNumber() const {
    const Kestrel::LevelManager* levels = CurrentLevelManager();
    return levels != nullptr ? levels->GetLevelNumber() : 0;
}

Level* GameTutorialHost::CurrentLevel() const {
    const Kestrel::LevelManager* levels = CurrentLevelManager();
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

void GameTutorialHost::FreeCameraRotation() {
    PlayerControls::SetRotationSensitivity(PlayerControls::ROTATION_FREE);
}

void GameTutorialHost::LockCameraRotation() {
    PlayerControls::SetRotationSensitivity(PlayerControls::ROTATION_LOCKED);
}
