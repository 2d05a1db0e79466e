/*
 * Lays a grid on each of a cube's six faces and clamps every grid point to an inner box smaller by
 * `radius` on each side. The direction from the clamped point to the grid point is the normal, and
 * stepping `radius` along it gives the final position. GridLines chooses the cuts once per axis,
 * so faces that meet are cut at matching places.
 */
#include "engine/mesh/RoundedBoxGenerator.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float SAME_PLACE_EPSILON = 1e-6f;

// Where the grid lines fall along one side, from -half to +half: `steps` lines over each rounded end, placed
// so that after projection they are equal angles apart, and none along the flat middle.
std::vector<float> GridLines(float half, float radius, int steps) {
    const float inner = half - radius;
    std::vector<float> lines;
    for (int k = steps; k >= 0; --k) {
        const float angle = glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(steps);
        // A point radius * tan(angle) past the inner box, on a face `radius` above it, projects at
        // exactly that angle. Half 1, radius 0.5 and 2 steps give -1, -0.707, -0.5 and their
        // mirror images. The outermost line is set to half directly, so that rounding in tan
        // cannot part the faces.
        lines.push_back(k == steps ? -half : -inner - radius * std::tan(angle));
    }
    for (int k = 0; k <= steps; ++k) {
        const float angle = glm::quarter_pi<float>() * static_cast<float>(k) / static_cast<float>(steps);
        const float line = k == steps ? half : inner + radius * std::tan(angle);
        // When radius equals half, both inner lines fall at 0; keeping one avoids a column of zero
        // width.
        if (line - lines.back() > SAME_PLACE_EPSILON) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

MeshBuilder RoundedBoxGenerator::Generate(const glm::vec3& size, float radius, int steps) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 innerHalf = half - glm::vec3(radius);
    std::vector<float> lines[3];
    for (int axis = 0; axis < 3; ++axis) {
        lines[axis] = GridLines(half[axis], radius, steps);
    }
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        // The same face frame as MeshBuilder::Box: u x v points out of the face.
        const int uAxis = (axis + 1) % 3;
        const int vAxis = (axis + 2) % 3;
        const std::vector<float>& uLines = lines[uAxis];
        const std::vector<float>& vLines = lines[vAxis];
        for (float side : {1.0f, -1.0f}) {
            // Faces do not share vertices, so each has its own uv range; normals still agree along
            // the seams because they depend on position.
            const auto first = static_cast<std::uint32_t>(builder.vertices().size());
            for (std::size_t j = 0; j < vLines.size(); ++j) {
                for (std::size_t i = 0; i < uLines.size(); ++i) {
                    glm::vec3 onCube;
                    onCube[axis] = side * half[axis];
                    // Flipping u along with the side keeps u x v pointing outward, so one triangle
                    // order serves both faces.
                    onCube[uAxis] = side * uLines[i];
                    onCube[vAxis] = vLines[j];
                    const glm::vec3 core = glm::clamp(onCube, -innerHalf, innerHalf);
                    // Cannot be zero length, as the face coordinate lies `radius` beyond the inner
                    // box.
                    const glm::vec3 normal = glm::normalize(onCube - core);
                    const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(uLines.size() - 1),
                                       static_cast<float>(j) / static_cast<float>(vLines.size() - 1));
                    builder.AddVertex({core + normal * radius, normal, uv, glm::vec4(1.0f)});
                }
            }
            const auto rowLength = static_cast<std::uint32_t>(uLines.size());
            for (std::uint32_t j = 0; j + 1 < vLines.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < rowLength; ++i) {
                    const std::uint32_t a = first + j * rowLength + i;
                    const std::uint32_t b = a + 1;
                    const std::uint32_t c = a + rowLength + 1;
                    const std::uint32_t d = a + rowLength;
                    builder.AddTriangle(a, b, c);
                    builder.AddTriangle(a, c, d);
                }
            }
        }
    }
    return builder;
}

}  // namespace engine
