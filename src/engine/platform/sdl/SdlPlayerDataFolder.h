#pragma once

#include <filesystem>
#include <optional>

#include "engine/store/PlayerDataFolder.h"

namespace engine {

// The player's data folder of the windowed game: --profile DIR when given, else the folder SDL gives for
// the game (on Linux $XDG_DATA_HOME/torte or ~/.local/share/torte).
class SdlPlayerDataFolder final {
  public:
    SdlPlayerDataFolder() = delete;

    // Throws std::runtime_error when no folder can be found or created.
    static PlayerDataFolder Resolve(const std::optional<std::filesystem::path>& profile);
};

}  // namespace engine
