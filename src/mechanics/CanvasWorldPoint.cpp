#include "mechanics/CanvasWorldPoint.h"

#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Transform.h"

glm::vec3 CanvasWorldPoint(const engine::Canvas& canvas, const glm::vec3& elementWorld) {
    const engine::Camera* camera = canvas.worldCamera();
    if (camera == nullptr) {
        return elementWorld;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(elementWorld);
    // Along the view, not straight to the canvas's middle, which a shifted lens moves off the camera's axis.
    const float depth = glm::dot(canvas.transform().position() - camera->transform().position(),
                                 camera->transform().forward());
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}
