#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The vibration presets the game asks for: feedback on a choice, an outcome, or a physical hit.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// One step of a pattern: a vibration of `strength` 0..1, or a pause when the strength is 0.
struct HapticPulse {
    float strength = 0.0f;
    int milliseconds = 0;
};

using HapticPattern = std::span<const HapticPulse>;

struct HapticRecord {
    HapticType type = HapticType::Selection;
    // False when vibration was switched off or there is nothing to vibrate.
    bool delivered = false;
    // 1 for the first request.
    std::uint64_t sequence = 0;
};

}  // namespace engine
