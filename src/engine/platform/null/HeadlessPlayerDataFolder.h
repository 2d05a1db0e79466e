#pragma once

#include <filesystem>
#include <optional>

#include "engine/store/PlayerDataFolder.h"

namespace engine {

// The player's data folder of a headless run: --profile DIR when given, else a fresh temporary folder, so
// that a test or `torte sim` run never reads or changes a real player's data.
class HeadlessPlayerDataFolder final {
  public:
    HeadlessPlayerDataFolder() = delete;

    // Throws std::runtime_error when the folder cannot be created.
    static PlayerDataFolder Resolve(const std::optional<std::filesystem::path>& profile);
};

}  // namespace engine
