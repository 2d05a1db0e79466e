#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class Camera;
class Engine;
}  // namespace engine

class CakeScreenshotController;

// The scenes the cake icons are taken in, built in the engine's active scene: the game's key light without
// shadows, and a camera that draws only the "screenshots" render layer, framed as LayerIconView says.
class IconStudio final {
  public:
    struct Settings {
        std::filesystem::path dataFolder;
        // The full capture's folder instead of the data folder's icon folder.
        std::optional<std::filesystem::path> iconsFolder;
        // The pictures' side in pixels.
        int size = 512;
    };

    IconStudio() = delete;

    // The icon tool over the game's 13 layer looks, with its camera and a sample layer (on the default render
    // layer, which the camera leaves out) showing what it takes.
    static CakeScreenshotController& BuildLayerIcons(engine::Engine& engine, const Settings& settings);
    // The game's own icon: a whole cake of three layers, the top one candy, on its plate, on the
    // "screenshots" render layer; returns the camera that frames it.
    static engine::Camera& BuildWholeCake(engine::Engine& engine);
};
