#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips what is drawn below its element, and where fingers can reach it, to the element's rectangle as
// it shows on the screen (its screen bounding box). Masks inside masks clip to the overlap.
class RectMask final : public Component {
  public:
    RectMask() = default;
};

}  // namespace engine
