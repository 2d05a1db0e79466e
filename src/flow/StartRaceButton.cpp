#include "flow/StartRaceButton.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "flow/GameManager.h"
#include "flow/UserInterfaceManager.h"

namespace Kestrel::Pattern {

void StartRaceButton::Awake() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick().AddListener(*this, [this] { ButtonClicked(); });
    }
}

void StartRaceButton::ButtonClicked() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->SetInteractable(false);
    }
    engine().haptics().Play(engine::HapticType::LightImpact);
    if (GameManager* game = GameManager::instance()) {
        game->StartGameplay();
    }
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        engine::Tweens::DelayedCall(
            *screens, SHOW_GAMEPLAY_CANVAS_DELAY, [screens] { screens->ShowGameplayCanvas(); }, true);
    }
}

}  // namespace Kestrel::Pattern
