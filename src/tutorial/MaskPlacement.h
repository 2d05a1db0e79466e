#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Where a highlight goes: an element centred on a point of the screen, in the units of the canvas it lives
// in, relative to the canvas's middle.
class MaskPlacement final {
  public:
    MaskPlacement() = delete;

    // Moves `element` onto `screenPoint` (pixels, origin at the bottom left of the camera's view) and gives
    // it `size` in canvas units. Does nothing while the camera has no pixels to convert by.
    static void Place(engine::RectTransform& element, const engine::RectTransform& canvas,
                      const engine::Camera& camera, const glm::vec2& screenPoint, const glm::vec2& size);
};
