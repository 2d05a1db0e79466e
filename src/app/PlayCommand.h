#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "app/ScreenDrive.h"
#include "app/ScreenOptions.h"

namespace CLI {
class App;
}

namespace torte {

struct PlayOptions {
    std::optional<std::filesystem::path> profile;
    std::optional<glm::ivec2> windowSize;
    bool fullscreen = false;
    bool offscreen = false;
    std::optional<std::filesystem::path> screenshot;
    int frames = 1;
    bool showFrameTime = false;
    // The renderer's own test scene instead of the game.
    bool testScene = false;
    // The screen the game is played to, on a fresh player, before the screenshot.
    std::optional<GameScreen> screen;
    // The developer button and pop-up on every screen.
    bool developerMenu = false;
    // The screenshot's size in pixels and the insets of its safe area.
    ScreenOptions screenshotScreen;
};

// `torte` with no sub-command: plays the game in a window, or renders a screenshot of it.
class PlayCommand final {
  public:
    // Frames a second the test scene asks for (the game's manager asks for its own when the main scene
    // starts).
    static constexpr int TEST_SCENE_FRAME_RATE = 120;

    PlayCommand() = delete;

    // Adds the play options to the command line; they fill `options` as it is parsed.
    static void AddOptions(CLI::App& commandLine, PlayOptions& options);
    // The process's exit code: 0 after a clean quit or a written screenshot, 1 when the game could not run.
    static int Run(const PlayOptions& options, const std::filesystem::path& dataFolder);
};

}  // namespace torte
