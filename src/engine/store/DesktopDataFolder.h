#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/store/PlayerDataFolder.h"

namespace engine {

// The rules around a desktop backend's lookup of the player's data folder.
class DesktopDataFolder final {
  public:
    DesktopDataFolder() = delete;

    static constexpr char APP_NAME[] = "torte";

    // Finds the folder, or gives nothing and puts the reason in `failure`.
    using Lookup = std::function<std::optional<std::filesystem::path>(std::string& failure)>;

    // Runs the lookup with an empty or relative XDG_DATA_HOME out of the environment (such a value must be
    // ignored, and some lookups misread an empty one); it is put back afterwards. When the lookup finds
    // nothing the folder is $HOME/.local/share/torte. Throws std::runtime_error when there is no folder.
    static PlayerDataFolder Find(const Lookup& lookup);
};

}  // namespace engine
