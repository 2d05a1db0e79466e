/*
 * Escape runs the click listeners of the topmost open pop-up's button, the same ones a tap would
 * reach. The quit dialog is considered only when no pop-up was found, and then only in the lobby
 * outside play.
 */
#include "flow/EscapeKey.h"

#include "board/ClickChecker.h"
#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "flow/EscapeButton.h"
#include "flow/GameManager.h"
#include "flow/UserInterfaceManager.h"

void EscapeKey::Update() {
    if (engine().keyboard().WasPressed(engine::Key::Escape)) {
        HandleEscape();
    }
}

void EscapeKey::HandleEscape() {
    if (EscapeButton* open = TopOpenPopup()) {
        auto* button = open->gameObject().GetComponent<engine::Button>();
        if (button != nullptr && button->IsInteractable()) {
            button->onClick().Invoke();
        }
        // Leaves even when the button could not be pressed, otherwise the quit dialog could open
        // along with the pop-up.
        return;
    }
    if (engine::GameObject* dialog = quitDialog.get(); dialog != nullptr && LobbyShown()) {
        dialog->SetActive(true);
    }
}

EscapeButton* EscapeKey::TopOpenPopup() const {
    EscapeButton* top = nullptr;
    int topOrder = 0;
    for (EscapeButton* candidate : engine().FindObjectsOfType<EscapeButton>()) {
        const engine::Canvas* canvas = engine::RectTransform::Of(candidate->gameObject()).canvas();
        const int order = canvas != nullptr ? canvas->sortingOrder() : 0;
        // The null test lets the first candidate in even with a negative order. Equal orders keep
        // the earlier find: of 10, 30 and 30, the first 30 wins.
        if (top == nullptr || order > topOrder) {
            top = candidate;
            topOrder = order;
        }
    }
    return top;
}

bool EscapeKey::LobbyShown() {
    const auto* screens = Kestrel::Pattern::UserInterfaceManager::instance();
    const GameManager* game = GameManager::instance();
    const engine::GameObject* lobby = screens != nullptr ? screens->menuCanvas.get() : nullptr;
    // StartGameplay enables tap input at once, so this rules the lobby out even if its canvas is
    // still active.
    const bool playing = game != nullptr && game->clickChecker && game->clickChecker->enabled();
    return lobby != nullptr && lobby->activeInHierarchy() && !playing;
}
