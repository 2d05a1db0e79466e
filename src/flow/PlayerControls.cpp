/*
 * Sets how strongly a horizontal drag turns the view, either on this object's control from a
 * free-or-locked flag or, through the static call, on the singleton's control with a given value.
 */
#include "flow/PlayerControls.h"

void PlayerControls::ChangePlayerControlsStatus(bool status) {
    if (engine::DragRotate* control = cameraRotationControl.get()) {
        control->SetYawSensitivity(status ? ROTATION_FREE : ROTATION_LOCKED);
    }
}

void PlayerControls::SetRotationSensitivity(float yawSensitivity) {
    PlayerControls* controls = instance();
    if (controls == nullptr) {
        return;
    }
    if (engine::DragRotate* control = controls->cameraRotationControl.get()) {
        control->SetYawSensitivity(yawSensitivity);
    }
}
