/*
 * Checks that outlines are split into counter-clockwise triangles that cover them, and that
 * outlines which cross themselves or have too few points are refused. The triangulator returns
 * three indices into the outline per triangle; CoveredArea adds up their signed areas for
 * comparison with the outline's own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mesh/PolygonTriangulator.h"

namespace engine {
namespace {

float CoveredArea(const std::vector<glm::vec2>& outline, const std::vector<std::uint32_t>& triangles) {
    float area = 0.0f;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const float twice = PolygonTriangulator::SignedArea(
            {outline[triangles[t]], outline[triangles[t + 1]], outline[triangles[t + 2]]});
        // Checking each triangle also keeps a clockwise one from cancelling out an excess
        // elsewhere in the sum.
        EXPECT_GT(twice, 0.0f) << "triangle " << t / 3 << " is not counter-clockwise";
        area += twice;
    }
    return area;
}

TEST(PolygonTriangulatorTest, ConcaveOutlinesAreCoveredExactlyOnce) {
    // The outlines run counter-clockwise, so their signed areas are positive. In the square, three
    // neighbouring points can lie on one side; joining them would give a triangle of zero area,
    // which CoveredArea rejects.
    const std::vector<std::pair<std::string, std::vector<glm::vec2>>> outlines = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"square with points along its sides",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"key bit", {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 0.5f}, {2.5f, 0.5f}, {2.5f, 1}, {0, 1}}},
    };
    for (const auto& [name, outline] : outlines) {
        const std::vector<std::uint32_t> triangles = PolygonTriangulator::Triangulate(outline);
        // A gap leaves the sum short and a triangle too many makes it too large.
        EXPECT_NEAR(CoveredArea(outline, triangles), PolygonTriangulator::SignedArea(outline), 1e-4f) << name;
    }
}

TEST(PolygonTriangulatorTest, CrossingOutlinesAreRefused) {
    EXPECT_THROW(PolygonTriangulator::Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), std::invalid_argument);
    // A figure of eight whose loops both run counter-clockwise, and one that folds back onto its own corner.
    EXPECT_THROW(
        PolygonTriangulator::Triangulate({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}),
        std::invalid_argument);
    EXPECT_THROW(PolygonTriangulator::Triangulate({{0, 0}, {1, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
