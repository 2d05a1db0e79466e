/*
 * Adds the hint on show and the button's message to a snapshot the caller already holds.
 */
#include "app/SimHintSnapshot.h"

#include "engine/core/Engine.h"
#include "flow/HintButton.h"

namespace torte {

void SimHintSnapshot::Add(engine::Engine& engine, nlohmann::ordered_json& snapshot) {
    const HintButton* button = engine.FindObjectOfType<HintButton>();
    // Both start as null and are written at the end in any case, so the keys exist even without a
    // hint button.
    nlohmann::ordered_json hint = nullptr;
    nlohmann::ordered_json message = nullptr;
    if (button != nullptr) {
        if (const std::optional<rules::Move>& move = button->shownHint()) {
            // A move from plate 2, order 1, to plate 4 gives "lift": [2, 1] and "to": 4.
            hint = {{"lift", {move->plate, move->order}}, {"to", move->target}, {"price", button->price}};
        }
        if (const std::string said = button->message(); !said.empty()) {
            message = said;
        }
    }
    snapshot["hint"] = std::move(hint);
    snapshot["hintMessage"] = std::move(message);
}

}  // namespace torte
