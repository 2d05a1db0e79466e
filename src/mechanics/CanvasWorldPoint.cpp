#include "mechanics/CanvasWorldPoint.h"

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Transform.h"

glm::vec3 CanvasWorldPoint(const engine::Canvas& canvas, const glm::vec3& elementWorld) {
    const engine::Camera* camera = canvas.worldCamera();
    if (camera == nullptr) {
        return elementWorld;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(elementWorld);
    const float depth = glm::distance(canvas.transform().position(), camera->transform().position());
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}
