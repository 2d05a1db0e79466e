#include "flow/CameraRigBuilder.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/base/Rotations.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/DragRotate.h"
#include "flow/AspectFit.h"
#include "flow/BoardFraming.h"
#include "flow/CameraSetupSwitch.h"
#include "flow/CameraSystem.h"
#include "flow/PlayerControls.h"
#include "flow/VirtualCamera.h"
#include "flow/iPhoneXSetup.h"
#include "framework/ScreenKit.h"

namespace {

using engine::Engine;
using engine::GameObject;

engine::Camera& AddCamera(Engine& engine, GameObject& parent, const char* name, float distance) {
    GameObject& view = engine.CreateGameObject(name, &parent);
    view.transform().SetLocalPosition({0.0f, 0.0f, distance});
    auto& camera = view.AddComponent<engine::Camera>();
    // Both cameras are tagged: of the two, the one shown is the main one.
    camera.SetTaggedMain(true);
    camera.SetUsePhysicalProperties(true);
    camera.SetFocalLength(CameraRigBuilder::CAMERA_FOCAL_LENGTH);
    camera.SetClipPlanes(CameraRigBuilder::NEAR_CLIP, CameraRigBuilder::FAR_CLIP);
    return camera;
}

// The set-ups' lenses have sensors one unit high and as wide as the screen's shape asks (iPhoneXSetup); on
// the reference screen a set-up sees what the camera's own sensor would behind a lens of `focalLength`.
VirtualCamera& AddSetup(Engine& engine, GameObject& pivot, const char* name, float distance,
                        float focalLength, engine::Camera& camera) {
    GameObject& setup = engine.CreateGameObject(name, &pivot);
    setup.transform().SetLocalPosition({0.0f, 0.0f, distance});
    auto& lens = setup.AddComponent<VirtualCamera>();
    lens.camera = camera;
    const float referenceWidth =
        AspectFit::Compute({}, ScreenKit::REFERENCE_WIDTH, ScreenKit::REFERENCE_HEIGHT).sensorWidth;
    lens.sensorSize = {referenceWidth, 1.0f};
    lens.focalLength = focalLength * referenceWidth / camera.sensorSize().x;
    return lens;
}

// Across the screen, as the camera's own sensor sees it behind a lens of `focalLength`.
float HorizontalFieldOfView(const engine::Camera& camera, float focalLength) {
    return glm::degrees(2.0f * std::atan(camera.sensorSize().x * 0.5f / focalLength));
}

}  // namespace

engine::DragRotate& CameraRigBuilder::Build(Engine& engine, GameObject& playSet) {
    auto& cameras = engine.CreateGameObject("CameraSystem").AddComponent<CameraSystem>();

    GameObject& pivot = engine.CreateGameObject("CameraPivot");
    pivot.transform().SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    auto& control = pivot.AddComponent<engine::DragRotate>();
    control.SetYawSensitivity(PlayerControls::ROTATION_LOCKED);

    engine::Camera& main = AddCamera(engine, pivot, "Main Camera", CAMERA_DISTANCE);
    GameObject& viewPoint = engine.CreateGameObject("CameraViewObject", &main.gameObject());
    viewPoint.transform().SetLocalPosition({0.0f, 0.0f, -KEY_VIEW_DISTANCE});

    // On the pivot, so that drags turn it too.
    GameObject& sidePivot = engine.CreateGameObject("RotatedCameraPivot", &pivot);
    sidePivot.transform().SetRotation(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, ROTATED_CAMERA_YAW) *
                                      engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, ROTATED_CAMERA_PITCH));
    engine::Camera& side = AddCamera(engine, sidePivot, "Rotated Camera", ROTATED_CAMERA_DISTANCE);
    side.gameObject().SetActive(false);

    VirtualCamera& lobbyView =
        AddSetup(engine, pivot, "MetaVirtualCamera", CAMERA_DISTANCE, CAMERA_FOCAL_LENGTH, main);
    // On the pivot too, so that drags turn play's view; tilted from the lobby's pitch to its own.
    GameObject& playPivot = engine.CreateGameObject("GameplayCameraPivot", &pivot);
    playPivot.transform().SetLocalRotation(
        engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, GAMEPLAY_CAMERA_PITCH - CAMERA_PITCH));
    VirtualCamera& playView = AddSetup(engine, playPivot, "GameplayVirtualCamera", GAMEPLAY_CAMERA_DISTANCE,
                                       GAMEPLAY_FOCAL_LENGTH, main);
    // The play set comes in under the loading fade: the view cuts over while the screen is covered.
    playView.blendSeconds = 0.0;
    // The scene opens on the lobby's set-up, its camera type's.
    playView.gameObject().SetActive(false);
    auto& handOver = playSet.AddComponent<CameraSetupSwitch>();
    handOver.shownSetup = playView.gameObject();
    handOver.otherSetup = lobbyView.gameObject();
    cameras.gameVirtualCameras = {lobbyView.gameObject(), playView.gameObject()};
    cameras.gameObject().AddComponent<iPhoneXSetup>().vcams = {lobbyView, playView};
    // In play the board is never shown larger than play's own lens shows it on the reference screen.
    cameras.gameObject().AddComponent<BoardFraming>().minHorizontalFieldOfView =
        HorizontalFieldOfView(main, GAMEPLAY_FOCAL_LENGTH);
    cameras.cameraPivot = pivot;
    cameras.cameraViewObject = viewPoint;
    cameras.mainCamera = main.gameObject();
    cameras.rotatedCamera = side.gameObject();
    return control;
}
