#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

class Camera;

// Draws one camera into an offscreen picture, away from the frames on screen: the target-cake icons. The
// platform's renderer provides it (the headless backend none).
class PictureCapture {
  public:
    virtual ~PictureCapture() = default;
    // The picture, top row first. Throws std::invalid_argument for a size the renderer cannot make.
    virtual Image Capture(const Camera& camera, const RenderTarget& target) = 0;
};

}  // namespace engine
