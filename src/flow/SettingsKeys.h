#pragma once

// The player's switches in the save store. For sound and vibration true means on, and a switch the player
// has never touched has no key and counts as on. For motion true means calmer motion, and no key full motion.
// For symbols true means the layers wear their colours' symbols, and no key plain layers.
struct SettingsKeys {
    static constexpr const char* SOUND_STATUS = "Sound_status";
    static constexpr const char* HAPTIC_STATUS = "Haptic_status";
    static constexpr const char* REDUCE_MOTION_STATUS = "Reduce_motion_status";
    static constexpr const char* LAYER_SYMBOLS_STATUS = "Layer_symbols_status";
};
