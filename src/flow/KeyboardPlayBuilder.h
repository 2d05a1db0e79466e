#pragma once

#include <glm/vec4.hpp>

namespace engine {
class Engine;
}

class ClickChecker;
class KeyboardPlay;

// Keyboard play of the main scene with its focus ring: a cream ring hugged by a dark one, so that it stands
// out on every layer colour, on the plates and on the table.
class KeyboardPlayBuilder {
  public:
    static constexpr glm::vec4 RING_LIGHT{1.0f, 0.98f, 0.92f, 1.0f};
    static constexpr glm::vec4 RING_DARK{0.17f, 0.09f, 0.06f, 1.0f};

    KeyboardPlayBuilder() = delete;

    static KeyboardPlay& Build(engine::Engine& engine, ClickChecker& clickChecker);
};
