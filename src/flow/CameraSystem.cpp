/*
 * Selects the active camera set-up by type, and separately toggles between two cameras.
 * SetCameraState only records the type, so the view follows it once RefreshCamera runs.
 */
#include "flow/CameraSystem.h"

#include <cstddef>

#include "engine/scene/SetActiveIfAlive.h"

void CameraSystem::SetCameraState(CameraType newCameraType) {
    currentCameraType = newCameraType;
}

void CameraSystem::RefreshCamera() {
    for (const engine::Ref<engine::GameObject>& setup : gameVirtualCameras) {
        engine::SetActiveIfAlive(setup, false);
    }
    const auto index = static_cast<std::size_t>(currentCameraType);
    // A type with no entry in the list leaves the listed set-ups off instead of reading past the
    // end.
    if (index < gameVirtualCameras.size()) {
        engine::SetActiveIfAlive(gameVirtualCameras[index], true);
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
    // A missing main camera counts as not shown, so the rotated camera is then switched off.
    const bool showRotated = normal != nullptr && normal->activeSelf();
    engine::SetActiveIfAlive(mainCamera, !showRotated);
    engine::SetActiveIfAlive(rotatedCamera, showRotated);
}
