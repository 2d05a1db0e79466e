#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

// The main scene's cameras: the set-ups that place the view for the lobby and for play, the normal camera and
// an alternative one, and two anchors for objects that fly in front of the view (a flying key).
class CameraSystem final : public Kestrel::Pattern::Singleton<CameraSystem> {
  public:
    enum class CameraType : std::int32_t {
        // The lobby set-up.
        Meta = 0,
        Gameplay = 1,
    };

    // Indexed by CameraType: element 0 for Meta, element 1 for Gameplay.
    std::vector<engine::Ref<engine::GameObject>> gameVirtualCameras;
    // Moves with the camera; objects that must travel with the view are parented to it.
    engine::Ref<engine::GameObject> cameraPivot;
    // A point in front of the camera.
    engine::Ref<engine::GameObject> cameraViewObject;
    engine::Ref<engine::GameObject> mainCamera;
    // Shown instead of mainCamera while switched to.
    engine::Ref<engine::GameObject> rotatedCamera;
    // The set-up RefreshCamera activates.
    CameraType currentCameraType = CameraType::Meta;

    void SetCameraState(CameraType newCameraType);
    // Deactivates every set-up, then activates the one of currentCameraType.
    void RefreshCamera();
    // Null while the scene has no pivot.
    engine::Transform* GetCameraPivot() const;
    engine::GameObject* GetCameraViewObject() const;
    // Swaps mainCamera and rotatedCamera: whichever is shown goes, the other comes.
    void ChangeCamera();
};
