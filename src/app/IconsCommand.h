#pragma once

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace torte {

struct IconsOptions {
    // The layer icons' folder instead of the data folder's icon folder.
    std::optional<std::filesystem::path> out;
    int size = 512;
    // Renders the game's own icon, a whole cake, into this file instead of the layer icons.
    std::optional<std::filesystem::path> appIcon;
};

// `torte icons`: renders, offscreen through the game's renderer, one PNG per layer look, plain and in its
// candy form, for the order cards; or with --app-icon the game's desktop icon.
class IconsCommand final {
  public:
    static constexpr int EXIT_OK = 0;
    // Nothing can be drawn (no GL ES 3 context) or a picture could not be written.
    static constexpr int EXIT_FAILED = 1;
    // The capture runs in simulated time: far beyond what 26 pictures and their settling take.
    static constexpr double MAX_SIMULATED_SECONDS = 600.0;
    // How long the app icon's candy layer takes to grow its candies.
    static constexpr double APP_ICON_SETTLE_SECONDS = 2.0;
    static constexpr int CONTEXT_SIDE = 16;

    IconsCommand() = delete;

    static CLI::App* AddTo(CLI::App& commandLine, IconsOptions& options);
    static int Run(const IconsOptions& options, const std::filesystem::path& dataFolder);
};

}  // namespace torte
