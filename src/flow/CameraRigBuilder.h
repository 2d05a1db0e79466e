#pragma once

namespace engine {
class DragRotate;
class Engine;
class GameObject;
}  // namespace engine

// Builds the main scene's cameras and their CameraSystem: a pivot over the table's centre that finger drags
// turn, the lobby and play set-ups on it, the main camera with a point in front of it for flying keys, and
// the alternative camera, which looks at the table from its right-hand side. The play set-up places the
// camera while the play set is shown.
class CameraRigBuilder final {
  public:
    // The lobby's view: above the near side of the table, down at its centre, the counter behind the table
    // at the top of the screen.
    static constexpr float CAMERA_PITCH = -58.0f;
    static constexpr float CAMERA_DISTANCE = 16.0f;
    static constexpr float CAMERA_FOCAL_LENGTH = 32.0f;
    // Play's view looks at the board from lower down, so that a plate's stack shows the side of every
    // layer, with a longer lens that keeps the whole table top across the width of a 9:16 screen.
    static constexpr float GAMEPLAY_CAMERA_PITCH = -40.0f;
    static constexpr float GAMEPLAY_CAMERA_DISTANCE = 24.0f;
    static constexpr float GAMEPLAY_FOCAL_LENGTH = 50.0f;
    // The alternative camera is turned this far round the table from the lobby's view, and looks down at its
    // centre from this pitch and distance.
    static constexpr float ROTATED_CAMERA_YAW = 90.0f;
    static constexpr float ROTATED_CAMERA_PITCH = -45.0f;
    static constexpr float ROTATED_CAMERA_DISTANCE = 17.0f;
    // Flying keys are shown this far in front of the camera.
    static constexpr float KEY_VIEW_DISTANCE = 6.0f;
    static constexpr float NEAR_CLIP = 0.5f;
    static constexpr float FAR_CLIP = 120.0f;

    CameraRigBuilder() = delete;

    // Returns the pivot's drag control, locked until play unlocks it. `playSet` is the set shown in play.
    static engine::DragRotate& Build(engine::Engine& engine, engine::GameObject& playSet);
};
