#pragma once

#include "tutorial/TutorialHost.h"

// The game seen by its tutorials: the game manager's level manager for the level, the player controls for
// the camera. Each is looked up when asked for.
class GameTutorialHost final : public TutorialHost {
  public:
    std::int32_t LevelNumber() const override;
    Level* CurrentLevel() const override;
    void FreeCameraRotation() override;
    void LockCameraRotation() override;
};
