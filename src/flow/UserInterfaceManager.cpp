/*
 * Switches whole canvases on and off to match the phase of play, and passes the level number, the
 * moves left and the order data to the components on them. Canvases and their components are
 * looked up when they are needed, and whatever is gone is skipped. An orders panel is filled from
 * the current level on first need, which for the in-play panel is either ShowGameplayCanvas or
 * GetOrder, whichever comes first. The new weapon pop-up waits out a delay, then checks the save
 * store for whether its id was already shown.
 */
#include "flow/UserInterfaceManager.h"

#include "board/Level.h"
#include "board/LevelSettings.h"
#include "engine/core/Engine.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/store/SaveStore.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "flow/ImageFade.h"
#include "flow/LevelManager.h"
#include "flow/NewWeaponCanvas.h"
#include "flow/SettingsCanvas.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"

namespace Kestrel::Pattern {
namespace {

GameCanvas* GameCanvasOf(const engine::Ref<engine::GameObject>& canvas) {
    engine::GameObject* live = canvas.get();
    return live != nullptr ? live->GetComponent<GameCanvas>() : nullptr;
}

OrdersCanvas* OrdersCanvasOf(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* live = panel.get();
    return live != nullptr ? live->GetComponent<OrdersCanvas>() : nullptr;
}

// The definition of the level being played: the levelSO of the LevelSettings on the current level's object.
const LevelSO* CurrentLevelSO() {
    // Each link of the chain falls back to null, so a caller has a single null to test, whether
    // the game, the level manager, the level or its settings are absent.
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    const Level* level = levels != nullptr ? levels->GetCurrentLevel() : nullptr;
    const auto* settings = level != nullptr ? level->gameObject().GetComponent<LevelSettings>() : nullptr;
    return settings != nullptr ? settings->GetLevelSO().get() : nullptr;
}

// A panel without a view, or with an empty order list, counts as not filled, so InitializeOrders
// tries it again on the next call.
bool IsFilled(const OrdersCanvas& orders) {
    const OrdersView* view = orders.ordersView.get();
    return view != nullptr && !view->currentOrders.empty();
}

// Fills an orders panel from the current level's definition, once; skipped without a panel or a level.
void InitializeOrders(const engine::Ref<engine::GameObject>& panel) {
    OrdersCanvas* orders = OrdersCanvasOf(panel);
    const LevelSO* definition = CurrentLevelSO();
    if (orders != nullptr && definition != nullptr && !IsFilled(*orders)) {
        orders->Initialize(*definition);
    }
}

}  // namespace

void UserInterfaceManager::Start() {
    gameObject().SetActive(true);
    engine::SetActiveIfAlive(menuCanvas, true);
}

void UserInterfaceManager::ShowMenuCanvas() {
    engine::SetActiveIfAlive(menuCanvas, true);
}

// Leaves the menu and the in-play canvas itself switched as they were: only the items on the
// in-play canvas and the orders and persistent panels change.
void UserInterfaceManager::ShowLobbyCanvas() {
    if (GameCanvas* inPlay = GameCanvasOf(gameplayCanvas)) {
        inPlay->EnableLobbyItems();
    }
    engine::SetActiveIfAlive(canvasOrders, false);
    engine::SetActiveIfAlive(canvasPersistant, true);
}

void UserInterfaceManager::ShowGameplayCanvas() {
    engine::SetActiveIfAlive(menuCanvas, false);
    engine::SetActiveIfAlive(gameplayCanvas, true);
    engine::SetActiveIfAlive(loseCanvas, false);
    engine::SetActiveIfAlive(winCanvas, false);
    engine::SetActiveIfAlive(settingsButtonCanvas, false);
    engine::SetActiveIfAlive(canvasOrdersLobby, false);
    engine::SetActiveIfAlive(canvasOrders, true);
    engine::SetActiveIfAlive(canvasPersistant, false);
    if (GameCanvas* inPlay = GameCanvasOf(gameplayCanvas)) {
        const GameManager* game = GameManager::instance();
        const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
        if (levels != nullptr) {
            inPlay->SetLevelText(levels->GetLevelNumber());
        }
        inPlay->EnableGameplayItems();
    }
    // Orders that an earlier GetOrder call put on the panel stay, since a filled panel is not
    // initialized again.
    InitializeOrders(canvasOrders);
}

void UserInterfaceManager::ShowLobbyOrdersCanvas() {
    InitializeOrders(canvasOrdersLobby);
}

engine::Routine UserInterfaceManager::UpdateCompletedCakeUI(std::int32_t ID) {
    // Runs on the plate: after the wait it touches only the panel noted here, which may be gone by then.
    const engine::Ref<engine::GameObject> panel = canvasOrders;
    co_await engine::WaitForSeconds{COMPLETED_CAKE_UI_DELAY};
    if (OrdersCanvas* orders = OrdersCanvasOf(panel)) {
        orders->OrderCompleted(ID);
    }
}

// Without a live in-play panel the result is the origin.
glm::vec3 UserInterfaceManager::GetOrderUIPosition(std::int32_t ID) {
    OrdersCanvas* orders = OrdersCanvasOf(canvasOrders);
    return orders != nullptr ? orders->GetOrderUIPosition(ID) : glm::vec3(0.0f);
}

// More than a lookup, as it may fill the panel first; null when there is no in-play panel to ask.
Order* UserInterfaceManager::GetOrder(std::int32_t levelTargetTargetID) {
    // Taps count from the start tap on, the in-play panel is filled when it comes up two seconds later: a
    // cake finished before then fills it early, so that its card is there to tick.
    InitializeOrders(canvasOrders);
    OrdersCanvas* orders = OrdersCanvasOf(canvasOrders);
    return orders != nullptr ? orders->GetOrder(levelTargetTargetID) : nullptr;
}

void UserInterfaceManager::LoadingFade() {
    if (ImageFade* fade = loadingImageFade.get()) {
        fade->FadeImage();
    }
    engine().log().Info("Scene fade");
}

// The orders panels and the settings button are not touched here and keep the state they had, as
// they do in ShowWinCanvas.
void UserInterfaceManager::ShowLoseCanvas() {
    engine::SetActiveIfAlive(menuCanvas, false);
    engine::SetActiveIfAlive(gameplayCanvas, false);
    engine::SetActiveIfAlive(loseCanvas, true);
    engine::SetActiveIfAlive(winCanvas, false);
    engine::SetActiveIfAlive(canvasPersistant, true);
}

void UserInterfaceManager::ShowWinCanvas() {
    engine::SetActiveIfAlive(menuCanvas, false);
    engine::SetActiveIfAlive(gameplayCanvas, false);
    engine::SetActiveIfAlive(loseCanvas, false);
    engine::SetActiveIfAlive(winCanvas, true);
    engine::SetActiveIfAlive(canvasPersistant, true);
}

void UserInterfaceManager::OpenSettingsCanvas() {
    // The pop-up is made active before Open is called on it.
    engine::SetActiveIfAlive(settingsCanvas, true);
    if (engine::GameObject* popup = settingsCanvas.get()) {
        if (SettingsCanvas* settings = popup->GetComponent<SettingsCanvas>()) {
            settings->Open();
        }
    }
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
    // The id waits in a member because the delayed call takes no argument. A second call before
    // the delay ends replaces it, so the pop-up then shows the later id.
    newID = id;
    Invoke("InvokeUpgrade", UPGRADE_DELAY, &UserInterfaceManager::InvokeUpgrade);
}

void UserInterfaceManager::InvokeUpgrade() {
    engine::SaveStore& saves = engine().saves();
    // The store holds the last id shown, and only a higher one gets through. With 2 stored, ids 1
    // and 2 return here, while 3 opens the pop-up and is stored in turn. With nothing stored the
    // limit is 0, so the first id that can show is 1.
    if (saves.GetInt(WEAPON_CANVAS_SHOWN_ID_KEY, 0) >= newID) {
        return;
    }
    engine::SetActiveIfAlive(canvasNewWeapon, true);
    if (engine::GameObject* popup = canvasNewWeapon.get()) {
        if (NewWeaponCanvas* reward = popup->GetComponent<NewWeaponCanvas>()) {
            reward->Initialize(newID);
        }
    }
    saves.SetInt(WEAPON_CANVAS_SHOWN_ID_KEY, newID);
}

}  // namespace Kestrel::Pattern
