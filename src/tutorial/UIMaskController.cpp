#include "tutorial/UIMaskController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

void UIMaskController::Init(engine::GameObject* pos, const glm::vec3& offset, const glm::vec2& size) {
    PositionTransform = pos;
    Offset = offset;
    if (pos != nullptr) {
        SetupMask(pos->transform().position(), offset, size);
    }
}

void UIMaskController::SetupMask(const glm::vec3& posTo, const glm::vec3& offset, const glm::vec2& size) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* canvas = mCanvas.get();
    if (camera == nullptr || canvas == nullptr || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) {
        return;
    }
    glm::vec2 screen(posTo.x + offset.x, posTo.y + offset.y);
    if (!isUIObject) {
        screen = glm::vec2(camera->WorldToScreenPoint(posTo + offset));
    }
    const glm::vec2 canvasSize = canvas->size();
    const glm::vec2 anchored(screen.x * (canvasSize.x / static_cast<float>(camera->pixelWidth())),
                             screen.y * (canvasSize.y / static_cast<float>(camera->pixelHeight())));
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    rect.SetAnchoredPosition(anchored - 0.5f * canvasSize);
    rect.SetSizeDelta(size);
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
