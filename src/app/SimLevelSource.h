#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DataSceneLoader.h"

namespace torte {

// The level scenes of a `torte sim` run: the level file it was given, from wherever it is, under the name
// of its scene; every other level from the game's level folder.
class SimLevelSource final : public engine::DataSceneLoader {
  public:
    SimLevelSource(const std::filesystem::path& levelFile,
                   std::unique_ptr<engine::DataSceneLoader> fileFolder,
                   std::unique_ptr<engine::DataSceneLoader> levelFolder);

    std::unique_ptr<engine::ScenePreparation> Open(std::string_view name) override;

    // The scene a level file holds: its file name without the extension.
    static std::string SceneNameOf(const std::filesystem::path& levelFile);

  private:
    std::string sceneName_;
    std::unique_ptr<engine::DataSceneLoader> fileFolder_;
    std::unique_ptr<engine::DataSceneLoader> levelFolder_;
};

}  // namespace torte
