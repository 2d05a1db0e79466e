#pragma once

#include <cstddef>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "flow/MainSettings.h"

// Reads data/main.json:
//   { "levelNames": ["Level_01", ...], "waits": { "firstScene": 1.0 }, "tutorialStatus": false,
//     "coinFlight": { "coinImages": 5, "flyDuration": 1.0 },
//     "links": { "privacyPolicy": "https://...", "termsOfService": "https://..." } }
// Every key is required and no other is allowed; docs/limits.md lists the limits below with the others.
class MainSettingsFile final {
  public:
    static constexpr int MAX_COIN_IMAGES = 100;
    // A hint never costs more than a balance can hold.
    static constexpr std::int32_t MAX_HINT_PRICE = 1'000'000'000;
    static constexpr std::size_t MAX_LEVEL_NAMES = 1000;
    // A level name is a file name in data/levels: letters, digits, '_', '-' and '.', not starting with '.'.
    static constexpr std::size_t MAX_LEVEL_NAME_LENGTH = 64;
    // Longer than this, the first scene or the coins would look stuck.
    static constexpr double MAX_FIRST_SCENE_WAIT = 10.0;
    static constexpr double MAX_FLY_DURATION = 10.0;

    MainSettingsFile() = delete;

    // Throws std::runtime_error with the line "FILE: path.to.field: what is wrong" for a file that cannot be
    // read, is not good settings or names a level that has no file NAME.json in levelsFolder.
    static MainSettings Read(const std::filesystem::path& file, const std::filesystem::path& levelsFolder);
    // The same for a document already parsed, without looking for the level files; `file` only names it in
    // the message.
    static MainSettings Parse(const nlohmann::json& document, const std::filesystem::path& file);
};
