#include "mechanics/LevelFileReader.h"

#include <stdexcept>

#include "board/LevelDocumentParser.h"
#include "board/LevelFileError.h"
#include "mechanics/LevelSceneBuilder.h"

LevelFileReader::LevelFileReader(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                                 StackLayerSettingsSet layerSettings)
    : factory_(std::make_shared<const BoardObjectFactory>(std::move(gameplaySettings),
                                                          std::move(layerSettings))) {}

LevelFileReader::LevelFileReader()
    : LevelFileReader(std::make_shared<const GameplaySettingsSO>(), CreateStackLayerSettingsSet()) {}

engine::SceneBuilder LevelFileReader::Read(const std::filesystem::path& file,
                                           const nlohmann::json& document) const {
    try {
        auto level =
            std::make_shared<const LevelDescription>(ParseLevelDocument(document, file.stem().string()));
        return LevelSceneBuilder(std::move(level), factory_);
    } catch (const LevelFileError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

engine::JsonSceneLoader::DocumentReader LevelFileReader::AsDocumentReader() const {
    return [reader = *this](const std::filesystem::path& file, const nlohmann::json& document) {
        return reader.Read(file, document);
    };
}
