/*
 * Passes each board event on to the manager concerned and does without the effect when that
 * manager is absent, so the board needs no checks of its own. The level manager is reached through
 * the game manager, the others through their own instance. The end of a level is the delicate
 * part: running out of steps calls Lose directly, while reaching the goal first marks the win and
 * carries it out later.
 */
#include "flow/GameBoardEvents.h"

#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/CameraSystem.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/SoundManager.h"
#include "flow/UserInterfaceManager.h"
#include "mechanics/Order.h"

using Kestrel::Pattern::UserInterfaceManager;

void GameBoardEvents::StepCounted() {
    GameManager* gameManager = GameManager::instance();
    if (gameManager == nullptr) {
        return;
    }
    if (Kestrel::LevelManager* levelManager = gameManager->levelManager.get()) {
        levelManager->AddStep();
    }
}

void GameBoardEvents::StepsLeftChanged(std::int32_t stepsLeft) {
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        screens->UpdateStepsAmount(stepsLeft);
    }
}

void GameBoardEvents::StepsRanOut() {
    if (GameManager* gameManager = GameManager::instance()) {
        gameManager->Lose();
    }
}

void GameBoardEvents::GoalReached() {
    GameManager* gameManager = GameManager::instance();
    if (gameManager == nullptr) {
        engine().log().Warning("No game manager to win the level");
        return;
    }
    // Must come before the delay. Lose acts only in the Gameplay state, so a goal reached on the
    // last step is not turned into a loss while the win waits.
    gameManager->PreWinStatus();
    // The manager may be gone when the delay ends, so the callback holds a Ref and does nothing if
    // it has become null.
    const engine::Ref<GameManager> winner = gameManager;
    engine::Tweens::DelayedCall(
        *gameManager, GameManager::WIN_DELAY,
        [winner] {
            if (GameManager* live = winner.get()) {
                live->Win();
            }
        },
        true);
}

void GameBoardEvents::PlayPopSound(const engine::AudioClipRef& clip) {
    if (SoundManager* sounds = SoundManager::instance()) {
        sounds->PlaySound(clip);
    }
}

void GameBoardEvents::PlayMergeSound() {
    if (SoundManager* sounds = SoundManager::instance()) {
        sounds->PlayMergeSound();
    }
}

void GameBoardEvents::PlayCakeCompleteSound() {
    if (SoundManager* sounds = SoundManager::instance()) {
        sounds->PlayCakeCompleteSound();
    }
}

// The order is looked up during this call, but its slider fills only when the returned function is
// run. That function can be called in every case: without screens, without an order or after the
// card is gone, it does nothing.
std::function<void()> GameBoardEvents::CakeFound(std::int32_t targetID) {
    UserInterfaceManager* screens = UserInterfaceManager::instance();
    // Looked up now: asking for the order fills the in-play panel, should the cake come before it.
    const engine::Ref<Order> order = screens != nullptr ? screens->GetOrder(targetID) : nullptr;
    return [order] {
        if (Order* card = order.get()) {
            card->FillSlider();
        }
    };
}

void GameBoardEvents::CakeIcingStarted(StackPosition& plate, std::int32_t targetID) {
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        // The screens manager supplies the routine, but the plate is the component that runs it.
        plate.StartCoroutine(screens->UpdateCompletedCakeUI(targetID));
    }
}

// Both anchors are needed, so a missing camera system, pivot or view object gives an empty result.
// The pivot is handed over as an object, the view only as its position at this call.
std::optional<KeyFlightAnchors> GameBoardEvents::KeyFlightView() const {
    if (const CameraSystem* cameras = CameraSystem::instance()) {
        engine::Transform* pivot = cameras->GetCameraPivot();
        if (const engine::GameObject* view = cameras->GetCameraViewObject();
            pivot != nullptr && view != nullptr) {
            return KeyFlightAnchors{pivot, view->transform().position()};
        }
    }
    return std::nullopt;
}
