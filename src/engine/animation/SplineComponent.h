#pragma once

#include "engine/core/Component.h"
#include "engine/curves/Spline.h"

namespace engine {

// A path that objects follow. Its points are in world space: moving the object that holds it does not move
// the path.
class SplineComponent : public Component {
  public:
    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }

  private:
    Spline spline_;
};

}  // namespace engine
