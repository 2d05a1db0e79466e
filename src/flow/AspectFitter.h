#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/CanvasScaler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "flow/AspectFit.h"
#include "flow/VirtualCamera.h"

// Fits canvases and virtual cameras to the screen's shape (see AspectFit) when its object starts, and again
// whenever the screen changes size (a desktop window resized, a phone turned).
class AspectFitter : public engine::Component {
  public:
    std::vector<engine::Ref<engine::CanvasScaler>> canvases;
    // Their lens sensor becomes (sensor width, 1).
    std::vector<engine::Ref<VirtualCamera>> vcams;
    // The clamped aspect of the last set-up.
    float aspect = 0.0f;
    float minAspect = AspectFit::Settings{}.minAspect;
    float maxAspect = AspectFit::Settings{}.maxAspect;
    float minMatch = AspectFit::Settings{}.minMatch;
    float maxMatch = AspectFit::Settings{}.maxMatch;
    float minSensorSize = AspectFit::Settings{}.minSensorSize;
    float maxSensorSize = AspectFit::Settings{}.maxSensorSize;
    float squareSensorSize = AspectFit::Settings{}.squareSensorSize;

    void Setup();

  protected:
    AspectFitter() = default;

  private:
    void Start() override { Setup(); }
    void Update() override;

    // The screen the last set-up was for.
    glm::ivec2 fittedScreen_{0};
};
