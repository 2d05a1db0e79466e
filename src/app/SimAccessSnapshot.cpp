/*
 * Gathers the motion switch, the colour symbol switch and the keyboard focus into one JSON object,
 * whose keys keep the order they are written in.
 */
#include "app/SimAccessSnapshot.h"

#include "board/LayerSymbolSwitch.h"
#include "engine/core/Engine.h"
#include "flow/KeyboardPlay.h"

namespace torte {

nlohmann::ordered_json SimAccessSnapshot::Take(engine::Engine& engine) {
    nlohmann::ordered_json access;
    access["reduceMotion"] = engine.motion().reduceMotion;
    access["layerSymbols"] = LayerSymbolSwitch::Shown();
    const KeyboardPlay* keys = engine.FindObjectOfType<KeyboardPlay>();
    if (keys != nullptr && keys->FocusedPlate() != nullptr) {
        access["keyboardFocus"] = {{"plate", keys->focusedPlate}, {"order", keys->focusedOrder}};
    } else {
        // The key stays in the object, so a reader finds null instead of a missing field.
        access["keyboardFocus"] = nullptr;
    }
    return access;
}

}  // namespace torte
