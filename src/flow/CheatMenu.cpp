/*
 * Connects the button's click to opening the pop-up. With an empty template the click logs a
 * warning and places nothing.
 */
#include "flow/CheatMenu.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "flow/OwnButton.h"

void CheatMenu::Awake() {
    OwnButton::OnClick(*this, &CheatMenu::OpenCheatMenu);
}

void CheatMenu::OpenCheatMenu() {
    if (cheatMenuCanvas.empty()) {
        engine().log().Warning("The developer button has no pop-up to open");
        return;
    }
    cheatMenuCanvas.Instantiate(engine(), transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
