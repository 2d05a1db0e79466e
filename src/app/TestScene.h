#pragma once

#include <filesystem>

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace torte {

// What the game shows until the board exists: a wooden table on a warm background, plates with cake layers
// in all thirteen layer colours, soft shadows, and a camera that a finger drag turns about the table.
class TestScene final {
  public:
    static constexpr const char* NAME = "EngineTest";

    TestScene() = delete;

    // Creates the objects in the active scene; the title's typeface comes from the system or `dataFolder`.
    static void Build(engine::Engine& engine, const std::filesystem::path& dataFolder);
    // Its warm background and light, and its wooden table: also the setting of the renderer's benchmark.
    static void SetUpLook(engine::Engine& engine);
    static void AddTable(engine::Engine& engine);
    // The main camera, `distance` behind `pivot` and looking along its forward axis, with the scene's lens.
    static engine::Camera& AddViewCamera(engine::Engine& engine, engine::GameObject& pivot, float distance);
};

}  // namespace torte
