/*
 * Handles the tap that leaves the lose screen. Level end, reward and scene change run in that
 * order; where the game, its level manager or the currency manager is absent, that step is skipped
 * and the main scene still loads.
 */
#include "flow/LoseContinueButton.h"

#include "engine/core/Engine.h"
#include "flow/CurrencyManager.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/LevelManager.h"
#include "flow/OwnButton.h"

void LoseContinueButton::Awake() {
    OwnButton::OnClick(*this, &LoseContinueButton::ButtonClicked);
}

void LoseContinueButton::ButtonClicked() {
    OwnButton::Disable(*this);
    if (const GameManager* game = GameManager::instance(); game != nullptr && game->levelManager) {
        game->levelManager->EndLevel(false);
    }
    if (CurrencyManager* currency = CurrencyManager::instance()) {
        currency->AddMoney(CONSOLATION_COINS);
    }
    engine().scenes().LoadSceneAsync(GameScenes::MAIN_SCENE_INDEX);
}
