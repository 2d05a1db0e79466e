#include "board/LevelDescriptionFile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/LevelDocumentParser.h"
#include "board/LevelFileError.h"
#include "engine/base/JsonInput.h"

LevelDescription ReadLevelDescriptionFile(const std::filesystem::path& file) {
    // The same limits of size and nesting as every data file the game reads, checked before it is parsed.
    return DescribeLevelDocument(file, engine::ReadJsonFile(file, engine::DATA_FILE_LIMITS));
}

LevelDescription DescribeLevelDocument(const std::filesystem::path& file, const nlohmann::json& document) {
    try {
        return ParseLevelDocument(document, file.stem().string());
    } catch (const LevelFileError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}
