#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/SceneTypes.h"
#include "engine/scene/JsonSceneLoader.h"
#include "mechanics/BoardObjectFactory.h"

// Reads level scene files (data/levels/NAME.json, holding the scene NAME) for the JSON scene loader: checks
// the whole document first and refuses a bad one with the line "FILE: path.to.field: what is wrong", so a
// refused file leaves nothing behind; a good one gives the builder that lays the level out.
class LevelFileReader {
  public:
    // Levels share the colour materials and the gameplay settings they are given.
    LevelFileReader(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                    StackLayerSettingsSet layerSettings);
    // With default gameplay settings and a fresh set of the colour materials.
    LevelFileReader();

    // Throws std::runtime_error with the line above when the document is not a good level.
    engine::SceneBuilder Read(const std::filesystem::path& file, const nlohmann::json& document) const;
    // Read, in the form JsonSceneLoader takes; the reader's assets live as long as the function.
    engine::JsonSceneLoader::DocumentReader AsDocumentReader() const;

    const std::shared_ptr<const BoardObjectFactory>& factory() const { return factory_; }

  private:
    std::shared_ptr<const BoardObjectFactory> factory_;
};
