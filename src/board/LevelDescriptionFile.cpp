#include "board/LevelDescriptionFile.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/LevelDocumentParser.h"
#include "board/LevelFileError.h"

namespace {

// nlohmann's messages start with an "[json.exception.parse_error.101] " tag that means nothing to a designer.
std::string WithoutExceptionTag(const std::string& message) {
    const std::size_t tagEnd = message.find("] ");
    return !message.empty() && message.front() == '[' && tagEnd != std::string::npos
               ? message.substr(tagEnd + 2)
               : message;
}

}  // namespace

LevelDescription ReadLevelDescriptionFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(file.string() + ": " + WithoutExceptionTag(error.what()));
    }
    return DescribeLevelDocument(file, document);
}

LevelDescription DescribeLevelDocument(const std::filesystem::path& file, const nlohmann::json& document) {
    try {
        return ParseLevelDocument(document, file.stem().string());
    } catch (const LevelFileError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}
