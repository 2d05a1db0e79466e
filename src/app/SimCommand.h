#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ScreenOptions.h"

namespace CLI {
class App;
}

namespace torte {

struct SimOptions {
    std::filesystem::path levelFile;
    // A script file, "-" for standard input, or none for no commands.
    std::optional<std::string> script;
    std::optional<int> levelNumber;
    // The player's coins, stored before the game first boots.
    std::optional<int> coins;
    bool tutorials = false;
    // The layers and order cards wear their colours' symbols, switched on in the player's settings before
    // the game first boots.
    bool symbols = false;
    std::uint64_t seed = 1;
    double settle = 6.0;
    std::optional<std::filesystem::path> profile;
    // The main scene's settings instead of the game's data/main.json.
    std::optional<std::filesystem::path> settingsFile;
    ScreenOptions screen;
};

// `torte sim LEVEL_FILE`: plays one level headless through the real game, in simulated time, and prints the
// final snapshot (and one for every `snapshot` command) as a JSON line on standard output. Every level of the
// run, whatever its number, is played on LEVEL_FILE.
class SimCommand final {
  public:
    static constexpr int EXIT_OK = 0;
    // The game could not run to the end of the script (e.g. the lobby never came up).
    static constexpr int EXIT_FAILED = 1;
    // The level file, the script or the settings file is bad.
    static constexpr int EXIT_BAD_INPUT = 2;
    // A tap's target does not exist or cannot be seen from the camera.
    static constexpr int EXIT_TAP_FAILED = 3;
    // After the start tap the script begins this much later.
    static constexpr double START_WAIT = 2.5;
    // A phone's screen held upright.
    static constexpr glm::ivec2 DEFAULT_SCREEN{1080, 1920};
    // How long the game may take to show the lobby.
    static constexpr double LOBBY_TIMEOUT = 60.0;

    SimCommand() = delete;

    // Adds the sub-command; its options fill `options` as the command line is parsed.
    static CLI::App* AddTo(CLI::App& commandLine, SimOptions& options);
    // A level file is checked whole before the game boots, so that a bad one is refused with its line and
    // never half-loaded. Throws std::runtime_error "FILE: field: what is wrong".
    static void CheckLevelFile(const std::filesystem::path& file);
    // The process's exit code.
    static int Run(const SimOptions& options, const std::filesystem::path& dataFolder);
};

}  // namespace torte
