#pragma once

#include <memory>

#include "board/GameplaySettingsSO.h"
#include "engine/core/SceneTypes.h"
#include "flow/MainSettings.h"

// Builds the main scene (build index 1): the managers with their references (game manager, level manager
// and loader, saving, gameplay settings, taps, camera control, tutorials, screens, sound, lobby, win
// burst), the camera rig looking down at the round table, the table, the lobby set and the lights.
class MainSceneBuilder {
  public:
    static constexpr float TABLE_RADIUS = 7.4f;

    MainSceneBuilder(std::shared_ptr<const MainSettings> settings,
                     std::shared_ptr<const GameplaySettingsSO> gameplaySettings);

    void operator()(engine::Engine& engine, engine::SceneHandle scene) const;

  private:
    std::shared_ptr<const MainSettings> settings_;
    std::shared_ptr<const GameplaySettingsSO> gameplaySettings_;
};
