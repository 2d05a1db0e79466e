/*
 * Polls the player data in Update for a save error not yet told, shows it in the panel and
 * schedules Hide. The component has to sit outside the panel, since hiding the panel would
 * otherwise stop the polling.
 */
#include "flow/SaveFailureNotice.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerData.h"

std::string SaveFailureNotice::Message(const std::string& reason) {
    return MESSAGE_START + reason;
}

std::string SaveFailureNotice::shownMessage() const {
    const engine::GameObject* shown = panel.get();
    const engine::Text* text = message.get();
    return shown != nullptr && shown->activeInHierarchy() && text != nullptr ? text->text() : std::string();
}

void SaveFailureNotice::Hide() {
    if (engine::GameObject* shown = panel.get()) {
        shown->SetActive(false);
    }
}

void SaveFailureNotice::Update() {
    const std::optional<std::string> reason = engine().playerData().TakeUntoldSaveError();
    engine::GameObject* shown = panel.get();
    engine::Text* text = message.get();
    if (!reason || shown == nullptr || text == nullptr) {
        return;
    }
    text->SetText(Message(*reason));
    shown->SetActive(true);
    // Gives a new error its full four seconds: without the cancel, one arriving 3 seconds into the
    // last notice would be hidden 1 second later.
    CancelInvoke("Hide");
    Invoke("Hide", SHOWN_SECONDS, &SaveFailureNotice::Hide);
}
