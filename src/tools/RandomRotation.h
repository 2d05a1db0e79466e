#pragma once

#include "engine/core/Component.h"

// Editing aid: lays its object flat (90 degrees about x) and turns it to a random one of twelve 30-degree
// steps about its axis, so that repeated decorations do not all face one way.
class RandomRotation final : public engine::Component {
  public:
    static constexpr float STEP_DEGREES = 30.0f;

    // Authoring refresh: an angle drawn from [0, 360], taken to the nearest step (halves to the even step).
    void Validate();
    // The step nearest to `degrees`, in degrees.
    static float NearestStep(float degrees);
};
