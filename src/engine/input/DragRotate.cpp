/*
 * Averages the movement of the dragging fingers that the UI has not claimed and turns the object
 * by it. Yaw goes straight to the transform, while pitch passes through Tilt, which reads the
 * present angle back from the transform, so no angle is stored here that could drift from it.
 */
#include "engine/input/DragRotate.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void DragRotate::SetPitchRange(float minDegrees, float maxDegrees) {
    const auto [low, high] = std::minmax(minDegrees, maxDegrees);
    minPitch_ = std::clamp(low, -PITCH_LIMIT, PITCH_LIMIT);
    maxPitch_ = std::clamp(high, -PITCH_LIMIT, PITCH_LIMIT);
}

void DragRotate::Update() {
    glm::vec2 total(0.0f);
    int dragging = 0;
    for (const Finger& finger : engine().touch().fingers()) {
        if (finger.isDragging && !finger.claimedByUi) {
            total += finger.dragDelta;
            ++dragging;
        }
    }
    if (dragging == 0) {
        return;
    }
    const glm::vec2 drag = total / static_cast<float>(dragging);
    if (yawSensitivity_ != 0.0f && drag.x != 0.0f) {
        transform().Rotate({0.0f, 1.0f, 0.0f}, -yawSensitivity_ * drag.x);
    }
    if (pitchSensitivity_ != 0.0f && drag.y != 0.0f) {
        Tilt(pitchSensitivity_ * drag.y);
    }
}

void DragRotate::Tilt(float degrees) {
    // Rounding can push the value just past 1, where asin gives NaN. From 80 degrees, a tilt of 20
    // with a maximum of 89 turns by 9.
    const float current = glm::degrees(std::asin(std::clamp(transform().forward().y, -1.0f, 1.0f)));
    const float target = std::clamp(current + degrees, minPitch_, maxPitch_);
    // About the object's own right axis, which stays level because yaw turns about the world's vertical.
    transform().Rotate(transform().right(), target - current);
}

}  // namespace engine
