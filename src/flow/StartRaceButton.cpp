/*
 * On waking, the button hooks up its click handler; a tap then disables it, gives a light buzz,
 * starts play and schedules the screen change.
 */
#include "flow/StartRaceButton.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "flow/GameManager.h"
#include "flow/OwnButton.h"
#include "flow/UserInterfaceManager.h"

namespace Kestrel::Pattern {

void StartRaceButton::Awake() {
    OwnButton::OnClick(*this, &StartRaceButton::ButtonClicked);
}

void StartRaceButton::ButtonClicked() {
    OwnButton::Disable(*this);
    engine().haptics().Play(engine::HapticType::LightImpact);
    if (GameManager* game = GameManager::instance()) {
        game->StartGameplay();
    }
    // The screen change is scheduled even when no game manager was found.
    if (UserInterfaceManager* screens = UserInterfaceManager::instance()) {
        engine::Tweens::DelayedCall(
            *screens, SHOW_GAMEPLAY_CANVAS_DELAY, [screens] { screens->ShowGameplayCanvas(); }, true);
    }
}

}  // namespace Kestrel::Pattern
