#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Canvas;
}

// The world point that shows on screen where `elementWorld` (a point of one of the canvas's elements) shows,
// taken at the canvas's distance from the camera it is drawn by: where a world object must stand to appear
// under the element. Without a camera the element's own world point.
glm::vec3 CanvasWorldPoint(const engine::Canvas& canvas, const glm::vec3& elementWorld);
