#pragma once

#include <filesystem>
#include <optional>

#include "engine/store/PlayerDataFolder.h"

namespace engine {

class Engine;

// Sets an engine up for a run with no window: no sound card (the mixer is pulled on the game clock), a
// vibration motor that only remembers, a browser that shows nothing, and the player's data in the --profile
// folder when one is given (a fresh temporary folder otherwise).
class HeadlessPlatform final {
  public:
    HeadlessPlatform() = delete;

    static void Install(Engine& engine, const std::optional<std::filesystem::path>& profile = std::nullopt);
    // The same, with the player's data in a folder opened already.
    static void Install(Engine& engine, PlayerDataFolder folder);
};

}  // namespace engine
