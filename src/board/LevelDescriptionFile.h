#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "board/LevelDescription.h"

// A level file (data/levels/NAME.json, holding the scene NAME) read and checked whole without laying anything
// out. Every fault throws std::runtime_error with the line "FILE: path.to.field: what is wrong".

// Also refuses a file that cannot be read or is not JSON.
LevelDescription ReadLevelDescriptionFile(const std::filesystem::path& file);
// A document already parsed from `file`.
LevelDescription DescribeLevelDocument(const std::filesystem::path& file, const nlohmann::json& document);
