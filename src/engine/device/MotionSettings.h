#pragma once

namespace engine {

// The player's wish for calmer motion. Animations that are only decoration (camera swings, sways, waves,
// flights) ask for it and shorten or drop themselves; nothing a rule waits for may change its timing.
struct MotionSettings {
    bool reduceMotion = false;
};

}  // namespace engine
