#pragma once

#include <filesystem>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DataSceneLoader.h"

namespace engine {

// Data scenes kept as JSON files in one folder, each named like its scene: the scene Level_01 is
// Level_01.json. Loading reads the file a slice per frame, parses it, then has the reader check the document;
// the builder the reader returns lays the scene out when it is activated.
class JsonSceneLoader final : public DataSceneLoader {
  public:
    // Throws, with the line "FILE: path.to.field: what is wrong", when the document is not a valid scene.
    using DocumentReader =
        std::function<SceneBuilder(const std::filesystem::path& file, const nlohmann::json& document)>;

    JsonSceneLoader(std::filesystem::path folder, DocumentReader reader);

    // Null when there is no such file, and for a name that is not a plain file name: a scene name never
    // reaches outside the folder.
    std::unique_ptr<ScenePreparation> Open(std::string_view name) override;

  private:
    std::filesystem::path folder_;
    DocumentReader reader_;
};

}  // namespace engine
