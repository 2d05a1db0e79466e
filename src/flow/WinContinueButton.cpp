/*
 * Hooks the win screen's button to its click, which starts the coins and the sound and then, after
 * a delay, the loading of the first scene.
 */
#include "flow/WinContinueButton.h"

#include "engine/core/Engine.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/GameScenes.h"
#include "flow/OwnButton.h"
#include "flow/SoundManager.h"

void WinContinueButton::Awake() {
    OwnButton::OnClick(*this, &WinContinueButton::ButtonClicked);
}

void WinContinueButton::ButtonClicked() {
    OwnButton::Disable(*this);
    if (FlyingCoinsCanvas* coins = flyingCoins.get()) {
        coins->Fly();
    }
    if (SoundManager* sound = SoundManager::instance()) {
        sound->PlaySound(collectSound);
    }
    // Scheduled outside both null checks, so the player still moves on without a coin canvas or
    // sound manager.
    Invoke("InvokeChangeLevel", CHANGE_LEVEL_DELAY, &WinContinueButton::InvokeChangeLevel);
}

void WinContinueButton::InvokeChangeLevel() {
    engine().scenes().LoadSceneAsync(GameScenes::FIRST_SCENE_INDEX);
}

void WinContinueButton::InvokeShowLeaderboard() {
    engine().log().Info("No leaderboard in this build");
}
