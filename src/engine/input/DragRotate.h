#pragma once

#include "engine/core/Component.h"

namespace engine {

// Turns its object (a camera pivot) with finger drags: about the world's vertical axis by the horizontal
// drag, and optionally about its own horizontal axis by the vertical drag, within a pitch range.
// Sensitivities are in degrees per pixel; 0 locks that axis. With positive sensitivities the view follows the
// finger: a drag to the right turns the pivot clockwise seen from above, a drag upwards tilts it up. Only
// fingers the board owns count, and only once they have moved beyond the tap distance, so a tap never turns
// the view. Several dragging fingers turn it by their average movement.
class DragRotate final : public Component {
  public:
    // Pitch never goes further than this above or below the horizon, so the view never turns over the top.
    static constexpr float PITCH_LIMIT = 89.0f;

    float yawSensitivity() const { return yawSensitivity_; }
    void SetYawSensitivity(float degreesPerPixel) { yawSensitivity_ = degreesPerPixel; }
    float pitchSensitivity() const { return pitchSensitivity_; }
    void SetPitchSensitivity(float degreesPerPixel) { pitchSensitivity_ = degreesPerPixel; }

    // Pitch is the angle of the object's forward axis above the horizon, in degrees. The range is ordered
    // and kept within [-PITCH_LIMIT, PITCH_LIMIT]. A drag that tilts the object pulls it into the range
    // first.
    float minPitch() const { return minPitch_; }
    float maxPitch() const { return maxPitch_; }
    void SetPitchRange(float minDegrees, float maxDegrees);

  private:
    void Update() override;
    void Tilt(float degrees);

    float yawSensitivity_ = 0.0f;
    float pitchSensitivity_ = 0.0f;
    float minPitch_ = -PITCH_LIMIT;
    float maxPitch_ = PITCH_LIMIT;
};

}  // namespace engine
