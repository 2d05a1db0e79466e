/*
 * Keeps a canvas element over its target. Refresh, the delayed call from Start and Update all pass
 * the stored fields to Init, which has SetupMask turn the target's position into a screen point
 * for the placement.
 */
#include "tutorial/UIMaskController.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "tutorial/MaskPlacement.h"

// Unlike the target and the offset, the size is not stored: the next Update places the element
// with maskSize again.
void UIMaskController::Init(engine::GameObject* pos, const glm::vec3& offset, const glm::vec2& size) {
    PositionTransform = pos;
    Offset = offset;
    // Without a target the element stays where it was last put.
    if (pos != nullptr) {
        SetupMask(pos->transform().position(), offset, size);
    }
}

void UIMaskController::SetupMask(const glm::vec3& posTo, const glm::vec3& offset, const glm::vec2& size) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* canvas = mCanvas.get();
    if (camera == nullptr || canvas == nullptr) {
        return;
    }
    const glm::vec2 screen = isUIObject ? glm::vec2(posTo.x + offset.x, posTo.y + offset.y)
                                        : glm::vec2(camera->WorldToScreenPoint(posTo + offset));
    MaskPlacement::Place(engine::RectTransform::Of(gameObject()), *canvas, *camera, screen, size);
}

void UIMaskController::Refresh() {
    Init(PositionTransform.get(), Offset, maskSize);
}

void UIMaskController::Start() {
    Invoke("Refresh", refreshDelay, &UIMaskController::Refresh);
}

void UIMaskController::Update() {
    Init(PositionTransform.get(), Offset, maskSize);
}
