#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Engine;

// Where on the screen a finger reaches a collider: the point whose ray from the main camera meets that
// collider first and that no UI element lies over (the UI would take the finger there).
class FingerReach {
  public:
    FingerReach() = delete;

    // The first screen point, in a fixed order of points over the collider's surface (most central first),
    // that reaches it; none when no such point exists.
    static std::optional<glm::vec2> PointOn(Engine& engine, const Collider& target);
    // On the main camera's part of the screen.
    static bool IsInView(Engine& engine, const glm::vec2& screen);
    // The collider a ray from the main camera through the point meets first.
    static const Collider* FirstHit(Engine& engine, const glm::vec2& screen);
};

}  // namespace engine
