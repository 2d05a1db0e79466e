#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class Engine;

// Sets an engine up for play on this computer: sound through SDL, rumble where a controller has it, web pages
// in the system's browser, and the player's data in the --profile folder when one is given, else in the
// player's own data folder.
class SdlPlatform final {
  public:
    SdlPlatform() = delete;

    // Throws std::runtime_error when the player's data folder cannot be found or made.
    static void Install(Engine& engine, const std::optional<std::filesystem::path>& profile = std::nullopt);
};

}  // namespace engine
