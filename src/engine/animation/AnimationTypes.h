#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/curves/EaseTypes.h"

namespace engine {

class Transform;

// Every member below has an initializer, so designated initializers may name just the ones they need.

// The local transform value a keyframe track drives.
enum class AnimatedProperty {
    LocalPosition,
    // Euler angles in degrees (Z, then X, then Y), interpolated per axis, so a key may spin past 180.
    LocalEulerAngles,
    LocalScale,
};

struct Keyframe {
    // Seconds from the start of the clip.
    double time = 0.0;
    glm::vec3 value{0.0f};
    // How the track travels from the previous key to this one; the first key's ease is not used.
    Ease ease = Ease::Linear;
};

// Keys for one property of one object. The target is a path of child names below the animator's object,
// separated by '/' ("Body/ArmL"); empty means the animator's own object.
struct KeyframeTrack {
    std::string target{};
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys{};
};

// Poses the animator's object in code: called every frame with the clip's progress in [0, 1] (wrapped for
// looping clips, held at 1 once a one-shot clip has ended).
using ClipSampler = std::function<void(Transform& root, double progress)>;

// When a state hands over to another. With neither a trigger nor an exit time the transition is taken at the
// first update in the source state; with both it needs both.
struct AnimatorTransition {
    // Taken once SetTrigger(trigger) was called; taking it consumes the trigger. Empty: no trigger needed.
    std::string trigger{};
    // Taken once the source state's normalized time reaches this (1 = the end of its first pass).
    std::optional<double> exitTime{};
    // Seconds over which the pose shown when the transition starts blends into the new state.
    double duration = 0.0;
};

}  // namespace engine
