#include "flow/CameraRigBuilder.h"

#include "engine/Camera.h"
#include "engine/DragRotate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rotations.h"
#include "flow/CameraSetupSwitch.h"
#include "flow/CameraSystem.h"
#include "flow/PlayerControls.h"
#include "flow/VirtualCamera.h"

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

VirtualCamera& AddSetup(Engine& engine, GameObject& pivot, const char* name, float distance,
                        float focalLength, engine::Camera& camera) {
    GameObject& setup = engine.CreateGameObject(name, &pivot);
    setup.transform().SetLocalPosition({0.0f, 0.0f, distance});
    auto& lens = setup.AddComponent<VirtualCamera>();
    lens.camera = camera;
    lens.focalLength = focalLength;
    lens.sensorSize = camera.sensorSize();
    return lens;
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

    GameObject& lobbyView =
        AddSetup(engine, pivot, "MetaVirtualCamera", CAMERA_DISTANCE, CAMERA_FOCAL_LENGTH, main).gameObject();
    // On the pivot too, so that drags turn play's view; tilted from the lobby's pitch to its own.
    GameObject& playPivot = engine.CreateGameObject("GameplayCameraPivot", &pivot);
    playPivot.transform().SetLocalRotation(
        engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, GAMEPLAY_CAMERA_PITCH - CAMERA_PITCH));
    VirtualCamera& playLens = AddSetup(engine, playPivot, "GameplayVirtualCamera", GAMEPLAY_CAMERA_DISTANCE,
                                       GAMEPLAY_FOCAL_LENGTH, main);
    // The play set comes in under the loading fade: the view cuts over while the screen is covered.
    playLens.blendSeconds = 0.0;
    GameObject& playView = playLens.gameObject();
    // The scene opens on the lobby's set-up, its camera type's.
    playView.SetActive(false);
    auto& handOver = playSet.AddComponent<CameraSetupSwitch>();
    handOver.shownSetup = playView;
    handOver.otherSetup = lobbyView;
    cameras.gameVirtualCameras = {lobbyView, playView};
    cameras.cameraPivot = pivot;
    cameras.cameraViewObject = viewPoint;
    cameras.mainCamera = main.gameObject();
    cameras.rotatedCamera = side.gameObject();
    return control;
}
