#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "board/LevelDescription.h"

// Reads and checks a level document that must hold the scene `sceneName`. Throws LevelFileError at the first
// fault: an unknown key, a value of the wrong type, an unknown colour or enumeration name, a missing field,
// a number or a list beyond its limit (board/LevelLimits.h), a target with no layers, target ids that repeat
// (or, in an Ordered level, do not run 0 to n-1), a tutorial reference to no layer, a name other than
// sceneName.
LevelDescription ParseLevelDocument(const nlohmann::json& document, std::string_view sceneName);
