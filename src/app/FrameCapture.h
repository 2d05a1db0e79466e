#pragma once

#include <filesystem>

#include "engine/graphics/Image.h"

namespace engine {
class Engine;
}

namespace torte {

// Draws a headless game's frame as it stands, offscreen at the engine's screen size, with the renderer, the
// UI and the typeface a window would use: the same game state gives the same picture. The engine runs
// without a renderer and a typeface before and after, so taking pictures changes nothing in play.
class FrameCapture final {
  public:
    FrameCapture() = delete;

    // The typeface comes from the game's data folder. Throws std::runtime_error when the offscreen context or
    // the renderer cannot be made.
    static engine::Image DrawFrame(engine::Engine& engine, const std::filesystem::path& dataFolder);
    // DrawFrame saved as PNG; throws std::runtime_error as well when the file cannot be written.
    static void SaveFrame(engine::Engine& engine, const std::filesystem::path& dataFolder,
                          const std::filesystem::path& file);
};

}  // namespace torte
