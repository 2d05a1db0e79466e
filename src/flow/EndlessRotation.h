#pragma once

#include "engine/core/Component.h"

// Spins its object about its own z axis for as long as it runs: a turntable, a spinning sign.
class EndlessRotation final : public engine::Component {
  public:
    static constexpr float DEFAULT_ROTATION_SPEED = 60.0f;

    // Degrees a second of game time.
    float rotationSpeed = DEFAULT_ROTATION_SPEED;

  private:
    void Update() override;
};
