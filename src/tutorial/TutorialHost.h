#pragma once

#include <cstdint>

#include "framework/Singleton.h"

class Level;

// What a tutorial needs of the game it runs in: the level being played and the camera's rotation. The game
// puts one on its main scene; with none, a tutorial sees no level.
class TutorialHost : public Kestrel::Pattern::Singleton<TutorialHost> {
  public:
    // The number of the level being played, as shown and reported; 0 when there is none.
    virtual std::int32_t LevelNumber() const = 0;
    // The board of the level being played, or null before it has loaded.
    virtual Level* CurrentLevel() const = 0;
    // Lets the player turn the camera freely.
    virtual void FreeCameraRotation() = 0;
    // Holds the camera still, whatever the player drags.
    virtual void LockCameraRotation() = 0;
};
