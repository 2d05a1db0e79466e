#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A free-running sway for decoration: every physics step each object is pushed sideways along world x by
// a sine, higher objects (later in the list) wider and in a shifted phase. The pushes add up from step to
// step, so the objects drift as they sway.
class WaveMotionGO final : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> towerBlocks;
    // Radians per second.
    float frequency = 1.0f;
    float baseAmplitude = 0.1f;
    float amplitudeScale = 1.0f;
    float timeAccumulator = 0.0f;

  private:
    void FixedUpdate() override;
};
