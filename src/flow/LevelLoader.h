#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneTypes.h"

class Level;

// Loads the chosen level scene additively beside the main scene and hands the level object found in it to
// the game manager's level manager.
class LevelLoader final : public engine::Component {
  public:
    // Held, never used.
    engine::Ref<engine::GameObject> currentLevel;
    // The scene whose load was asked for last.
    std::string currentLevelName;

    // Starts the additive load of `name`; the level arrives later, through the scene-loaded notification,
    // so this returns null.
    Level* LoadScene(const std::string& name);
    // Acts on the additive load of currentLevelName only.
    void OnSceneLoaded(engine::SceneHandle scene, const std::string& name, engine::LoadSceneMode mode);
    // Passes the root object named currentLevelName of that scene to the level manager.
    void SetLevel();
    // The first root object named objectName of the loaded scene sceneName, or null.
    engine::GameObject* GetObjectFromAdditiveScene(const std::string& sceneName,
                                                   const std::string& objectName) const;
    // Starts the additive load of the scene "Loading".
    void LoadSceneReset();

  private:
    void Start() override;
    void OnDestroy() override;

    engine::SceneSubscription sceneLoaded_;
    bool subscribed_ = false;
};
