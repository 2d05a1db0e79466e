/*
 * Sweeps a 2D outline round the Y axis into rings of vertices and joins neighbouring rings with
 * triangles. Revolve first tidies the points, then measures the outline for the v coordinate, lays
 * one ring per point and links the rings. AddArc only appends to the caller's profile, so arcs and
 * single points can be mixed, in order from the top down.
 */
#include "engine/mesh/Lathe.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Closer to the axis than this is on it: arcs through a pole land a rounding error away from it.
constexpr float AXIS_EPSILON = 1e-5f;
constexpr float SAME_PLACE_EPSILON = 1e-6f;

bool SamePlace(const glm::vec2& a, const glm::vec2& b) {
    return glm::distance(a, b) <= SAME_PLACE_EPSILON;
}

// Snaps points near the axis to exactly 0, which Revolve's x > 0 tests rely on, and drops a point
// that matches the last kept one in both place and normal. The same place with another normal
// stays, as that is a crease.
std::vector<Lathe::Point> WithoutRepeats(const std::vector<Lathe::Point>& profile) {
    std::vector<Lathe::Point> points;
    for (Lathe::Point point : profile) {
        if (point.position.x < AXIS_EPSILON) {
            point.position.x = 0.0f;
        }
        if (!points.empty() && SamePlace(points.back().position, point.position) &&
            SamePlace(points.back().normal, point.normal)) {
            continue;
        }
        points.push_back(point);
    }
    return points;
}

std::vector<float> ProfileLengths(const std::vector<Lathe::Point>& points) {
    std::vector<float> lengths(points.size(), 0.0f);
    for (std::size_t k = 1; k < points.size(); ++k) {
        lengths[k] = lengths[k - 1] + glm::distance(points[k - 1].position, points[k].position);
    }
    return lengths;
}

}  // namespace

// Both ends are included, so 90 to 0 degrees in 2 steps appends 90, 45 and 0. The step count
// divides, so it must be at least 1.
void Lathe::AddArc(std::vector<Point>& profile, const glm::vec2& center, float radius, float fromDegrees,
                   float toDegrees, int steps) {
    for (int k = 0; k <= steps; ++k) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) /
                                                           static_cast<float>(steps));
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        profile.push_back({center + direction * radius, direction});
    }
}

MeshBuilder Lathe::Revolve(const std::vector<Point>& profile, int segments) {
    const std::vector<Point> points = WithoutRepeats(profile);
    if (points.size() < 2) {
        throw std::invalid_argument("Lathe: a profile needs two distinct points");
    }
    const std::vector<float> lengths = ProfileLengths(points);
    // Points that differ only in their normals add up to a length of 0; dividing by 1 instead
    // keeps v finite.
    const float totalLength = lengths.back() > 0.0f ? lengths.back() : 1.0f;

    MeshBuilder builder;
    // The seam needs a vertex at u = 0 and another at u = 1, so 8 segments take 9 vertices and the
    // second ring starts at index 9.
    const auto ringSize = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& point = points[k];
        for (int j = 0; j <= segments; ++j) {
            // The last column repeats the first exactly, so that the seam closes without a crack.
            const float angle =
                glm::two_pi<float>() * static_cast<float>(j % segments) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            Vertex vertex;
            vertex.position = {point.position.x * c, point.position.y, point.position.x * s};
            vertex.normal = glm::normalize(glm::vec3(point.normal.x * c, point.normal.y, point.normal.x * s));
            vertex.uv = {static_cast<float>(j) / static_cast<float>(segments), lengths[k] / totalLength};
            builder.AddVertex(vertex);
        }
    }
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        // A strip between the two rings of a crease would have no area.
        if (SamePlace(points[k].position, points[k + 1].position)) {
            continue;
        }
        const auto upper = static_cast<std::uint32_t>(k) * ringSize;
        const std::uint32_t lower = upper + ringSize;
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = upper + j;
            const std::uint32_t b = upper + j + 1;
            const std::uint32_t c = lower + j;
            const std::uint32_t d = lower + j + 1;
            // A ring on the axis is a single point, so the triangle with an edge along it is left
            // out and the other one forms the fan.
            if (points[k].position.x > 0.0f) {
                builder.AddTriangle(a, b, c);
            }
            if (points[k + 1].position.x > 0.0f) {
                builder.AddTriangle(b, d, c);
            }
        }
    }
    return builder;
}

}  // namespace engine
