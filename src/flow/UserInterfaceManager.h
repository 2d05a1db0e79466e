#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Singleton.h"

class ImageFade;
class Order;

namespace Kestrel::Pattern {

// The switchboard of the main scene's screens. Each screen operation switches exactly the canvases it
// names and leaves the others alone; canvases the scene does not have are skipped.
class UserInterfaceManager final : public Singleton<UserInterfaceManager> {
  public:
    // The lobby screen.
    engine::Ref<engine::GameObject> menuCanvas;
    // The in-play screen, with GameCanvas on it.
    engine::Ref<engine::GameObject> gameplayCanvas;
    engine::Ref<engine::GameObject> loseCanvas;
    engine::Ref<engine::GameObject> winCanvas;
    engine::Ref<engine::GameObject> settingsButtonCanvas;
    engine::Ref<engine::GameObject> settingsCanvas;
    engine::Ref<engine::GameObject> canvasNewWeapon;
    engine::Ref<engine::GameObject> canvasOrders;
    engine::Ref<engine::GameObject> canvasOrdersLobby;
    // The overlay with the coin counter.
    engine::Ref<engine::GameObject> canvasPersistant;
    // The full-screen image that hides the switch from the lobby to play.
    engine::Ref<ImageFade> loadingImageFade;
    // The reward number waiting for the reward pop-up.
    std::int32_t newID = 0;

    // The highest reward number whose pop-up has been shown, in the save store.
    static constexpr const char* WEAPON_CANVAS_SHOWN_ID_KEY = "weapon_canvas_shown_id";
    // On the game clock, from ShowNewWeaponCanvas to the pop-up.
    static constexpr double UPGRADE_DELAY = 0.5;

    void ShowMenuCanvas();
    // The lobby layout of the in-play screen, the overlay on, the in-play orders off.
    void ShowLobbyCanvas();
    void ShowGameplayCanvas();
    // Fades the full-screen image in and out.
    void LoadingFade();
    void ShowLoseCanvas();
    void ShowWinCanvas();
    // Fills the lobby's orders preview from the current level's definition; it does not switch the canvas.
    void ShowLobbyOrdersCanvas();
    // Started on the plate of a finished cake: COMPLETED_CAKE_UI_DELAY later (game clock) the in-play orders
    // panel marks the target's order done.
    engine::Routine UpdateCompletedCakeUI(std::int32_t ID);
    static constexpr double COMPLETED_CAKE_UI_DELAY = 1.0;
    // The in-play orders panel's world point under a target's card, and the card itself (null without one).
    glm::vec3 GetOrderUIPosition(std::int32_t ID);
    Order* GetOrder(std::int32_t levelTargetTargetID);
    // Shows the settings pop-up and opens it.
    void OpenSettingsCanvas();
    // Shows the moves left on the in-play screen.
    void UpdateStepsAmount(std::int32_t leftAmount);
    void SetCanvasState(engine::GameObject& canvas, bool state);
    // Shows the reward pop-up for reward number `id` half a second later, unless it or a higher one has
    // been shown before.
    void ShowNewWeaponCanvas(std::int32_t id);
    void InvokeUpgrade();

  private:
    void Start() override;
};

}  // namespace Kestrel::Pattern
