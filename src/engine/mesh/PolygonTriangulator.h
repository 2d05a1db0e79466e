#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Cuts a simple polygon (no crossing edges; it may be concave) into triangles by clipping ears.
class PolygonTriangulator {
  public:
    // Positive when the outline runs counter-clockwise.
    static float SignedArea(const std::vector<glm::vec2>& outline);

    // Indices into the outline, three per triangle, each counter-clockwise; triangles without area are left
    // out. The outline must run counter-clockwise. Throws std::invalid_argument when it has fewer than three
    // points or its edges cross or touch.
    static std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& outline);
};

}  // namespace engine
