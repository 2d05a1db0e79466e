/*
 * Hands each press in the developer pop-up to the object that owns the matter, looked up at the
 * moment of the press, so nothing is held between presses. When that object does not exist, the
 * press does nothing. The three ad actions share one path and differ only in the forcing they pass
 * on.
 */
#include "flow/CheatMenuPopup.h"

#include "engine/core/Engine.h"
#include "flow/CameraSystem.h"
#include "flow/CurrencyManager.h"
#include "flow/SavingSystem.h"
#include "sdk/LocalMediation.h"

void CheatMenuPopup::Reset() {
    if (SavingSystem* saving = SavingSystem::instance()) {
        saving->DeleteAll();
    }
}

void CheatMenuPopup::CloseCheatMenu() {
    engine().Destroy(gameObject());
}

void CheatMenuPopup::AddMoney() {
    if (CurrencyManager* currency = CurrencyManager::instance()) {
        currency->AddMoney(DEVELOPER_COINS);
    }
}

void CheatMenuPopup::ChangeCamera() {
    if (CameraSystem* cameras = CameraSystem::instance()) {
        cameras->ChangeCamera();
    }
}

void CheatMenuPopup::ForceAdFill() {
    ForceAds(AdForcing::Fill);
}

void CheatMenuPopup::ForceAdNoFill() {
    ForceAds(AdForcing::NoFill);
}

void CheatMenuPopup::ForceAdShowFailure() {
    ForceAds(AdForcing::FailShow);
}

void CheatMenuPopup::ForceAds(AdForcing forcing) {
    if (LocalMediation* mediation = engine().FindObjectOfType<LocalMediation>()) {
        mediation->SetForcing(forcing);
    }
}
