#include "flow/SettingsButton.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/UserInterfaceManager.h"

void SettingsButton::Awake() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick().AddListener(*this, [this] { OpenSettingsUI(); });
    }
}

void SettingsButton::OpenSettingsUI() {
    if (auto* screens = Kestrel::Pattern::UserInterfaceManager::instance()) {
        screens->OpenSettingsCanvas();
    }
    SetInteractable(false);
}

void SettingsButton::Activate() {
    SetInteractable(true);
}

void SettingsButton::InvokeTime() {
    engine().time().SetTimeScale(0.0);
}

void SettingsButton::SetInteractable(bool interactable) {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        button->SetInteractable(interactable);
    }
}
