#include "flow/CheatMenuPopup.h"

#include "engine/Engine.h"
#include "flow/CameraSystem.h"
#include "flow/CurrencyManager.h"
#include "flow/SavingSystem.h"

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
