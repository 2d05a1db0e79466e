#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "flow/MainSettings.h"

// Reads data/main.json:
//   { "levelNames": ["Level_01", ...], "waits": { "firstScene": 1.0 }, "tutorialStatus": false,
//     "coinFlight": { "coinImages": 5, "flyDuration": 1.0 },
//     "links": { "privacyPolicy": "https://...", "termsOfService": "https://..." } }
// Every key is required and no other is allowed.
class MainSettingsFile final {
  public:
    static constexpr int MAX_COIN_IMAGES = 100;

    MainSettingsFile() = delete;

    // Throws std::runtime_error with the line "FILE: path.to.field: what is wrong" for a file that cannot be
    // read or is not good settings.
    static MainSettings Read(const std::filesystem::path& file);
    // The same for a document already parsed; `file` only names it in the message.
    static MainSettings Parse(const nlohmann::json& document, const std::filesystem::path& file);
};
