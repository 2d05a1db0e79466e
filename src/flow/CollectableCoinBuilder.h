#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// A gold coin in the world that spins where it stands until a finger taps it; the tap collects it, with a
// sparkle, for one coin.
class CollectableCoinBuilder final {
  public:
    static constexpr const char* OBJECT_NAME = "CollectableCoin";
    static constexpr float RADIUS = 0.7f;

    CollectableCoinBuilder() = delete;

    // The coin under `parent` at `localPosition`, standing upright.
    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& parent,
                                     const glm::vec3& localPosition);
};
