#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps its object upright and turned towards a camera about the vertical axis only, its front (+Z) to the
// camera: signs and name tags stay readable from wherever the view is.
class LookAtCamera final : public engine::Component {
  public:
    // When empty, the scene's main camera is taken on the next frame and kept from then on.
    engine::Ref<engine::Camera> targetCamera;

  private:
    void Update() override;
};
