#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The first scene's loader: loads the main scene in the background and lets it replace the first scene
// once the load has reached LOADED_PROGRESS and the first scene has been up for waitTime.
class GameInitialization final : public engine::Component {
  public:
    // The build index of the main scene.
    static constexpr int MAIN_SCENE_INDEX = 1;

    // Seconds since the first frame of the first scene.
    float timer = 0.0f;
    // How long the first scene stays up at least.
    float waitTime = 0.0f;
    engine::AsyncOperation asyncLoad;

    // Allows the main scene in once it has loaded far enough and the wait is over.
    void CheckIsSceneLoaded();

  private:
    void Start() override;
    void Update() override;
    engine::Routine LoadAsyncScene();
};
