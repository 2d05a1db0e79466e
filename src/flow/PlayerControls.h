#pragma once

#include "engine/core/Ref.h"
#include "engine/input/DragRotate.h"
#include "framework/Singleton.h"

// The scene's holder of the drag-to-rotate control that turns the view of the board. The game only ever
// writes its yaw sensitivity, and only one of the two values below.
class PlayerControls final : public Kestrel::Pattern::Singleton<PlayerControls> {
  public:
    static constexpr float ROTATION_LOCKED = 0.0f;
    // Degrees per pixel of horizontal drag during normal play.
    static constexpr float ROTATION_FREE = 0.25f;

    engine::Ref<engine::DragRotate> cameraRotationControl;

    // ROTATION_FREE when status is true, ROTATION_LOCKED otherwise.
    void ChangePlayerControlsStatus(bool status);

    // Writes the yaw sensitivity of the scene's control; nothing happens when the scene has none.
    static void SetRotationSensitivity(float yawSensitivity);
};
