/*
 * Projects a world point through the main camera and hands the screen point to MaskPlacement,
 * which sets this object's canvas position and size.
 */
#include "tutorial/MaskController.h"

#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "tutorial/MaskPlacement.h"

void MaskController::Init(engine::GameObject* pos, const glm::vec3& offset, const glm::vec2& size) {
    PositionTransform = pos;
    Offset = offset;
    // With a null target the fields are still stored, but the element keeps the place and size it
    // had.
    if (pos != nullptr) {
        SetupMask(pos->transform().position(), offset, size);
    }
}

void MaskController::SetupMask(const glm::vec3& posTo, const glm::vec3& offset, const glm::vec2& size) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* canvas = mCanvas.get();
    if (camera == nullptr || canvas == nullptr) {
        return;
    }
    MaskPlacement::Place(engine::RectTransform::Of(gameObject()), *canvas, *camera,
                         glm::vec2(camera->WorldToScreenPoint(posTo + offset)), size);
}
