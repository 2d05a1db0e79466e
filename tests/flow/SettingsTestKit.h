#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/store/SaveStore.h"
#include "flow/FlowTestKit.h"
#include "flow/SettingsCanvas.h"
#include "flow/SettingsKeys.h"
#include "flow/SettingsScreensBuilder.h"

namespace flow_testing {

// The booted game with a finger for its buttons and its board, and a look at the settings pop-up.
class SettingsTest : public GameTest {
  protected:
    using Names = SettingsScreensBuilder;

    // Lifts the top layer of one plate and puts it on another, as a finger would.
    void MoveTopLayer(std::size_t from, std::size_t to) {
        tapper.Tap(*tapper.PointOn(*TopLayer(from).layerCollider));
        tapper.Tap(*tapper.PointOn(*TopLayer(to).layerCollider));
    }
    StackLayer& TopLayer(std::size_t plate) {
        return *CurrentLevel().stackPositions.at(plate)->GetStackLayers().back();
    }

    // Opens the pop-up from the lobby and lets its opening animation finish.
    void OpenSettings() {
        ASSERT_TRUE(TapButton(Names::SETTINGS_BUTTON_NAME));
        runner.Advance(0.5);
    }
    SettingsCanvas& Popup() { return *Screens().settingsCanvas->GetComponent<SettingsCanvas>(); }
    bool MarkerShown(const engine::Ref<engine::GameObject>& marker) { return Shown(marker); }
    bool HasStored(const char* key) { return engine.saves().HasKey(key); }
    bool Stored(const char* key) { return engine.saves().GetBool(key, true); }

    std::size_t AudibleSounds() {
        std::size_t count = 0;
        for (const engine::AudioPlayRecord& record : engine.audio().records()) {
            count += record.audible ? 1 : 0;
        }
        return count;
    }
    std::size_t DeliveredHaptics() {
        std::size_t count = 0;
        for (const engine::HapticRecord& record : engine.haptics().records()) {
            count += record.delivered ? 1 : 0;
        }
        return count;
    }
};

}  // namespace flow_testing
