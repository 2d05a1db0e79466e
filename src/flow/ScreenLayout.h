#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"

class Level;

namespace engine {
class Camera;
class Engine;
}  // namespace engine

// Where things are on the screen during play: the board as the camera shows it, the screen elements it must
// stay clear of, and the part of the screen left for it. Rectangles are screen pixels, origin at the bottom
// left.
class ScreenLayout final {
  public:
    // A shown element that takes taps (a button) or shows counters or orders (a HudElement).
    struct Element {
        std::string name;
        engine::Rect rect;
    };

    // Elements taller than this share of the screen cover it (a dimmed backdrop, a full-screen card) rather
    // than edge it: they leave the board's room alone.
    static constexpr float COVERING_SHARE = 0.5f;
    // The board keeps this share of the screen's smaller side away from the elements and the screen's edges.
    static constexpr float MARGIN_SHARE = 0.02f;

    ScreenLayout() = delete;

    // Points of the outline of every plate and of every layer on a plate (not the finished cakes), as the
    // colliders that fingers tap them by give it, in world space; with `restingOnly`, of the layers lying in
    // their places only, not of those lifted or on their way.
    static std::vector<glm::vec3> BoardPoints(const Level& level, bool restingOnly = false);
    // The smallest rectangle holding the points in front of the camera; none when no point is.
    static std::optional<engine::Rect> ProjectedRect(const std::vector<glm::vec3>& points,
                                                     const engine::Camera& camera);
    // The buttons first, then the other elements, each in the order the engine finds them.
    static std::vector<Element> Elements(engine::Engine& engine);
    // The screen's safe area, less a margin, between the lowest element of the screen's upper half and the
    // highest of its lower half; none when nothing is left.
    static std::optional<engine::Rect> FreeArea(const engine::Engine& engine,
                                                const std::vector<Element>& elements);
};
