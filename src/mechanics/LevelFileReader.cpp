/*
 * Joins the JSON scene loader to the level builder. Read turns a document into a LevelDescription
 * and wraps it with the shared factory in a LevelSceneBuilder, whose call operator lets it serve
 * as the scene builder; no scene object is made until that runs.
 */
#include "mechanics/LevelFileReader.h"

#include "board/LevelDescriptionFile.h"
#include "mechanics/LevelSceneBuilder.h"

LevelFileReader::LevelFileReader(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                                 StackLayerSettingsSet layerSettings)
    : factory_(std::make_shared<const BoardObjectFactory>(std::move(gameplaySettings),
                                                          std::move(layerSettings))) {}

LevelFileReader::LevelFileReader()
    : LevelFileReader(std::make_shared<const GameplaySettingsSO>(), CreateStackLayerSettingsSet()) {}

engine::SceneBuilder LevelFileReader::Read(const std::filesystem::path& file,
                                           const nlohmann::json& document) const {
    return LevelSceneBuilder(std::make_shared<const LevelDescription>(DescribeLevelDocument(file, document)),
                             factory_);
}

engine::JsonSceneLoader::DocumentReader LevelFileReader::AsDocumentReader() const {
    // Captures a copy of the reader, so the function may outlive this one; the copy shares the
    // same factory.
    return [reader = *this](const std::filesystem::path& file, const nlohmann::json& document) {
        return reader.Read(file, document);
    };
}
