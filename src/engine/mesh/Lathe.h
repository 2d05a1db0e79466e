#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/mesh/MeshBuilder.h"

namespace engine {

// Turns a profile about the Y axis into a surface, the way a potter's wheel does. A profile point is
// (distance from the axis, height) with the surface normal in that plane. The profile runs from the top
// down, with the outside of the surface on the left of the direction of travel: a cylinder's goes from the
// middle of its top out to the rim, down the side and in to the middle of its bottom. Two points in a row at
// the same place make a crease: each gets its own ring of vertices with its own normal. Points on the axis
// close the surface with a fan.
class Lathe {
  public:
    struct Point {
        glm::vec2 position;
        glm::vec2 normal;
    };

    // Appends an arc of points about `center` from `fromDegrees` to `toDegrees` (0 points away from the axis,
    // 90 up), `steps` pieces, with normals pointing away from the centre.
    static void AddArc(std::vector<Point>& profile, const glm::vec2& center, float radius, float fromDegrees,
                       float toDegrees, int steps);

    static MeshBuilder Revolve(const std::vector<Point>& profile, int segments);
};

}  // namespace engine
