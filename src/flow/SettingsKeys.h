#pragma once

// The player's two switches in the save store: true means on. A switch the player has never touched has no
// key and counts as on.
struct SettingsKeys {
    static constexpr const char* SOUND_STATUS = "Sound_status";
    static constexpr const char* HAPTIC_STATUS = "Haptic_status";
};
