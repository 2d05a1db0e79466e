#include "flow/CameraSystem.h"

#include <cstddef>

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

}  // namespace

void CameraSystem::SetCameraState(CameraType newCameraType) {
    currentCameraType = newCameraType;
}

void CameraSystem::RefreshCamera() {
    for (const engine::Ref<engine::GameObject>& setup : gameVirtualCameras) {
        SetObjectActive(setup, false);
    }
    const auto index = static_cast<std::size_t>(currentCameraType);
    if (index < gameVirtualCameras.size()) {
        SetObjectActive(gameVirtualCameras[index], true);
    }
}

engine::Transform* CameraSystem::GetCameraPivot() const {
    engine::GameObject* pivot = cameraPivot.get();
    return pivot != nullptr ? &pivot->transform() : nullptr;
}

engine::GameObject* CameraSystem::GetCameraViewObject() const {
    return cameraViewObject.get();
}

void CameraSystem::ChangeCamera() {
    const engine::GameObject* normal = mainCamera.get();
    const bool showRotated = normal != nullptr && normal->activeSelf();
    SetObjectActive(mainCamera, !showRotated);
    SetObjectActive(rotatedCamera, showRotated);
}
