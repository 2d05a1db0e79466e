/*
 * Opens the settings pop-up through the screens' manager and then disables its own button, which
 * takes taps again once Activate is called.
 */
#include "flow/SettingsButton.h"

#include "engine/core/Engine.h"
#include "flow/OwnButton.h"
#include "flow/UserInterfaceManager.h"

void SettingsButton::Awake() {
    OwnButton::OnClick(*this, &SettingsButton::OpenSettingsUI);
}

void SettingsButton::OpenSettingsUI() {
    if (auto* screens = Kestrel::Pattern::UserInterfaceManager::instance()) {
        screens->OpenSettingsCanvas();
    }
    OwnButton::Disable(*this);
}

void SettingsButton::Activate() {
    OwnButton::Enable(*this);
}

void SettingsButton::InvokeTime() {
    engine().time().SetTimeScale(0.0);
}
