#include "flow/UserInterfaceManager.h"

#include "engine/Engine.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/NewWeaponCanvas.h"
#include "tutorial/ImageFade.h"

namespace Kestrel::Pattern {
namespace {

void Switch(const engine::Ref<engine::GameObject>& canvas, bool active) {
    if (engine::GameObject* live = canvas.get()) {
        live->SetActive(active);
    }
}

GameCanvas* GameCanvasOf(const engine::Ref<engine::GameObject>& canvas) {
    engine::GameObject* live = canvas.get();
    return live != nullptr ? live->GetComponent<GameCanvas>() : nullptr;
}

}  // namespace

void UserInterfaceManager::Start() {
    gameObject().SetActive(true);
    Switch(menuCanvas, true);
}

void UserInterfaceManager::ShowMenuCanvas() {
    Switch(menuCanvas, true);
}

void UserInterfaceManager::ShowLobbyCanvas() {
    if (GameCanvas* inPlay = GameCanvasOf(gameplayCanvas)) {
        inPlay->EnableLobbyItems();
    }
    Switch(canvasOrders, false);
    Switch(canvasPersistant, true);
}

void UserInterfaceManager::ShowGameplayCanvas() {
    Switch(menuCanvas, false);
    Switch(gameplayCanvas, true);
    Switch(loseCanvas, false);
    Switch(winCanvas, false);
    Switch(settingsButtonCanvas, false);
    Switch(canvasOrdersLobby, false);
    Switch(canvasOrders, true);
    Switch(canvasPersistant, false);
    if (GameCanvas* inPlay = GameCanvasOf(gameplayCanvas)) {
        const GameManager* game = GameManager::instance();
        const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
        if (levels != nullptr) {
            inPlay->SetLevelText(levels->GetLevelNumber());
        }
        inPlay->EnableGameplayItems();
    }
}

void UserInterfaceManager::LoadingFade() {
    if (ImageFade* fade = loadingImageFade.get()) {
        fade->FadeImage();
    }
    engine().log().Info("Scene fade");
}

void UserInterfaceManager::ShowLoseCanvas() {
    Switch(menuCanvas, false);
    Switch(gameplayCanvas, false);
    Switch(loseCanvas, true);
    Switch(winCanvas, false);
    Switch(canvasPersistant, true);
}

void UserInterfaceManager::ShowWinCanvas() {
    Switch(menuCanvas, false);
    Switch(gameplayCanvas, false);
    Switch(loseCanvas, false);
    Switch(winCanvas, true);
    Switch(canvasPersistant, true);
}

void UserInterfaceManager::UpdateStepsAmount(std::int32_t leftAmount) {
    if (GameCanvas* inPlay = GameCanvasOf(gameplayCanvas)) {
        inPlay->SetStepText(leftAmount);
    }
}

void UserInterfaceManager::SetCanvasState(engine::GameObject& canvas, bool state) {
    canvas.SetActive(state);
}

void UserInterfaceManager::ShowNewWeaponCanvas(std::int32_t id) {
    newID = id;
    Invoke("InvokeUpgrade", UPGRADE_DELAY, &UserInterfaceManager::InvokeUpgrade);
}

void UserInterfaceManager::InvokeUpgrade() {
    engine::SaveStore& saves = engine().saves();
    if (saves.GetInt(WEAPON_CANVAS_SHOWN_ID_KEY, 0) >= newID) {
        return;
    }
    Switch(canvasNewWeapon, true);
    if (engine::GameObject* popup = canvasNewWeapon.get()) {
        if (NewWeaponCanvas* reward = popup->GetComponent<NewWeaponCanvas>()) {
            reward->Initialize(newID);
        }
    }
    saves.SetInt(WEAPON_CANVAS_SHOWN_ID_KEY, newID);
}

}  // namespace Kestrel::Pattern
