/*
 * Draws many random samples from each emitter shape and checks where they start and which way they
 * head. SHAPES pairs each shape with a predicate, the parameterized test runs once per entry, and
 * a final check makes sure that the samples reach the edge of the shape.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/particles/EmitterShape.h"

namespace engine {
namespace {

// Enough draws for some to land close to the edge, which the farthest-sample check relies on.
constexpr int SAMPLES = 2000;
constexpr float TOLERANCE = 1e-4f;
constexpr float RADIUS = 2.0f;
const glm::vec3 UP{0, 1, 0};

struct ShapeCase {
    const char* name;
    EmitterShape shape;
    // Whether a sample lies where the shape says it starts and heads the way it says.
    std::function<bool(const EmitterSample&)> fits;
};

// Tells whether a vector lies in the horizontal plane through the origin.
bool Flat(const glm::vec3& v) {
    return std::abs(v.y) < TOLERANCE;
}
// Distance from the vertical axis through the origin.
float Horizontal(const glm::vec3& v) {
    return glm::length(glm::vec2(v.x, v.z));
}
// A sample at the centre has no outward direction, and normalizing its position would divide by
// zero, so it passes as it is. Elsewhere the dot product of the two unit vectors has to be nearly
// 1.
bool Outwards(const EmitterSample& s) {
    return glm::length(s.position) < TOLERANCE ||
           glm::dot(glm::normalize(s.position), s.direction) > 1 - TOLERANCE;
}

// The last flag moves the samples from the whole shape to its surface or rim, which the predicates
// check by an exact distance instead of an upper limit. The angle matters to the cone predicates,
// which expect 30 degrees.
const ShapeCase SHAPES[] = {
    {"point",
     {EmitterShapeType::Point, RADIUS, 25, false},
     [](const EmitterSample& s) { return s.position == glm::vec3(0); }},
    {"sphere",
     {EmitterShapeType::Sphere, RADIUS, 25, false},
     [](const EmitterSample& s) { return glm::length(s.position) <= RADIUS + TOLERANCE && Outwards(s); }},
    {"sphereShell",
     {EmitterShapeType::Sphere, RADIUS, 25, true},
     [](const EmitterSample& s) {
         return std::abs(glm::length(s.position) - RADIUS) < TOLERANCE && Outwards(s);
     }},
    {"cone",
     {EmitterShapeType::Cone, RADIUS, 30, false},
     [](const EmitterSample& s) {
         // The clamp guards acos, which gives NaN if rounding takes the dot product past 1. A
         // point halfway out, at 1 of 2, should lean 30 * 1 / 2 = 15 degrees.
         const float lean = glm::degrees(std::acos(glm::clamp(glm::dot(s.direction, UP), -1.0f, 1.0f)));
         // Leaning out by the base point's share of the rim angle, away from the centre.
         return Flat(s.position) && Horizontal(s.position) <= RADIUS + TOLERANCE &&
                std::abs(lean - 30.0f * Horizontal(s.position) / RADIUS) < 0.01f &&
                (lean < 0.01f || glm::dot(glm::vec2(s.position.x, s.position.z),
                                          glm::vec2(s.direction.x, s.direction.z)) > 0);
     }},
    {"coneRim",
     {EmitterShapeType::Cone, RADIUS, 30, true},
     [](const EmitterSample& s) {
         // On the rim the share is whole, so each direction leans the full 30 degrees.
         return std::abs(Horizontal(s.position) - RADIUS) < TOLERANCE &&
                std::abs(glm::dot(s.direction, UP) - std::cos(glm::radians(30.0f))) < TOLERANCE;
     }},
    {"circle",
     {EmitterShapeType::Circle, RADIUS, 25, false},
     [](const EmitterSample& s) {
         return Flat(s.position) && Flat(s.direction) && Horizontal(s.position) <= RADIUS + TOLERANCE &&
                Outwards(s);
     }},
    {"circleRim",
     {EmitterShapeType::Circle, RADIUS, 25, true},
     [](const EmitterSample& s) {
         return Flat(s.position) && std::abs(Horizontal(s.position) - RADIUS) < TOLERANCE && Outwards(s);
     }},
    {"edge",
     {EmitterShapeType::Edge, RADIUS, 25, false},
     [](const EmitterSample& s) {
         // The edge runs along X from -RADIUS to RADIUS. The other coordinates and the direction
         // are compared exactly, without tolerance.
         return s.position.y == 0 && s.position.z == 0 && std::abs(s.position.x) <= RADIUS &&
                s.direction == UP;
     }},
};

class EmitterShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EmitterShapeTest, SamplesStartInsideTheShapeAndHeadTheDocumentedWay) {
    const ShapeCase& c = GetParam();
    // A fixed seed gives the same samples on each run, so a failure can be repeated.
    Random random(7);
    float farthest = 0.0f;
    for (int i = 0; i < SAMPLES; ++i) {
        const EmitterSample sample = c.shape.Sample(random);
        ASSERT_NEAR(glm::length(sample.direction), 1.0f, TOLERANCE);
        // ASSERT stops at the first bad sample instead of reporting up to 2000 of them.
        ASSERT_TRUE(c.fits(sample)) << "position (" << sample.position.x << ", " << sample.position.y << ", "
                                    << sample.position.z << ") direction (" << sample.direction.x << ", "
                                    << sample.direction.y << ", " << sample.direction.z << ")";
        farthest = std::max(farthest, glm::length(sample.position));
    }
    // The samples fill the shape out to its edge rather than clustering.
    if (c.shape.type != EmitterShapeType::Point) {
        // At least one sample has to lie beyond 0.95 * 2 = 1.9. The point shape is left out
        // because its samples stay at the origin.
        EXPECT_GT(farthest, 0.95f * RADIUS);
    }
}

// The entry's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, EmitterShapeTest, ::testing::ValuesIn(SHAPES),
                         [](const auto& shapeCase) { return std::string(shapeCase.param.name); });

}  // namespace
}  // namespace engine
