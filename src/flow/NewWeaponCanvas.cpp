/*
 * Fills the reward pop-up and takes it through collecting: Initialize sets the labels and arms the
 * button, a click disarms it and plays the close animation, and a delayed InvokeHide deactivates
 * the object. Initialize has to run for each showing, since a collect leaves the button disabled.
 */
#include "flow/NewWeaponCanvas.h"

#include "engine/core/GameObject.h"

std::string NewWeaponCanvas::DamageLabel(std::int32_t id) {
    return DAMAGE_PREFIX + std::to_string(DAMAGE_PER_REWARD * id);
}

std::string NewWeaponCanvas::SpeedLabel(std::int32_t id) {
    return SPEED_PREFIX + std::to_string(SPEED_PER_REWARD * id);
}

void NewWeaponCanvas::Initialize(std::int32_t id) {
    if (engine::Text* damage = damageText.get()) {
        damage->SetText(DamageLabel(id));
    }
    if (engine::Text* speed = speedText.get()) {
        speed->SetText(SpeedLabel(id));
    }
    // A reward shown within a second of the last collect would otherwise be closed by that
    // collect's pending hide.
    CancelInvoke("InvokeHide");
    SetCollectable(true);
}

void NewWeaponCanvas::CollectButtonClick() {
    // One collect per showing: a second tap would restart the close animation.
    SetCollectable(false);
    if (engine::Animator* animator = canvasAnimator.get()) {
        animator->Play(CLOSE_STATE);
    }
    Invoke("InvokeHide", HIDE_DELAY, &NewWeaponCanvas::InvokeHide);
}

void NewWeaponCanvas::InvokeHide() {
    gameObject().SetActive(false);
}

void NewWeaponCanvas::SetCollectable(bool collectable) {
    if (engine::Button* button = collectButton.get()) {
        button->SetInteractable(collectable);
    }
}
