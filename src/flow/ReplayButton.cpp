/*
 * Hooks the object's own button in Awake, so that a click loads the first scene.
 */
#include "flow/ReplayButton.h"

#include "engine/core/Engine.h"
#include "flow/GameScenes.h"
#include "flow/OwnButton.h"

void ReplayButton::Awake() {
    OwnButton::OnClick(*this, &ReplayButton::ReplayButtonClick);
}

void ReplayButton::ReplayButtonClick() {
    engine().scenes().LoadScene(GameScenes::FIRST_SCENE_INDEX);
}
