/*
 * Checks the geometry that MeshBuilder generates and the Mesh made from it. Shapes() pairs
 * builders with the size they should fill, and ExpectSoundSurface tests winding, area and normals
 * through FaceNormal. Further tests pin down vertex and index counts, hard and smooth edges,
 * transforms, merging, cutting by a plane and the parameters that are refused. A MeshBuilder is
 * edited in place through chained calls, and Build() then gives a Mesh with bounds and a version
 * that rises with edits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"

namespace engine {
namespace {

// Slack for rounding in normals and positions of shapes about one unit in size; looser or tighter
// limits are written out where a check needs them.
constexpr float EPSILON = 1e-4f;

// The cross product of two edges points to the side from which the corners run counter-clockwise,
// and its length is twice the triangle's area. It is left unnormalized so that a triangle without
// area shows up as length zero.
glm::vec3 FaceNormal(const MeshBuilder& part, std::size_t triangle) {
    const auto& v = part.vertices();
    const auto& i = part.indices();
    const glm::vec3 a = v[i[triangle * 3]].position;
    const glm::vec3 b = v[i[triangle * 3 + 1]].position;
    const glm::vec3 c = v[i[triangle * 3 + 2]].position;
    return glm::cross(b - a, c - a);
}

// Every triangle has area, faces the way its vertex normals say, and every normal is unit length.
void ExpectSoundSurface(const MeshBuilder& part, const std::string& name) {
    // An empty part would pass the loops below without checking anything. The ASSERT macros leave
    // this helper only, so a calling test carries on after a failure here.
    ASSERT_FALSE(part.indices().empty()) << name;
    ASSERT_EQ(part.indices().size() % 3, 0u) << name;
    for (const Vertex& vertex : part.vertices()) {
        ASSERT_NEAR(glm::length(vertex.normal), 1.0f, EPSILON) << name;
    }
    for (std::size_t t = 0; t < part.indices().size() / 3; ++t) {
        const glm::vec3 face = FaceNormal(part, t);
        // Has to come before the normalize below, which would divide by zero for a triangle
        // without area.
        ASSERT_GT(glm::length(face), 0.0f) << name << " triangle " << t << " has no area";
        for (int corner = 0; corner < 3; ++corner) {
            const glm::vec3 normal = part.vertices()[part.indices()[t * 3 + corner]].normal;
            ASSERT_GT(glm::dot(glm::normalize(face), normal), 0.0f)
                << name << " triangle " << t << " is wound inward";
        }
    }
}

// One shape to build and what its result is measured against. The size is the full extent along x,
// y and z, not half of it.
struct ShapeCase {
    std::string name;
    // Kept as a function so that the shape is built inside the loop of the test that uses it.
    std::function<MeshBuilder()> build;
    // Where "outward" is measured from, for a vertex at this position.
    std::function<glm::vec3(const glm::vec3&)> inside;
    glm::vec3 size;
};

// The inside point for solids centred on the origin, where moving away from the centre is moving
// outward at every vertex.
glm::vec3 Origin(const glm::vec3&) {
    return glm::vec3(0.0f);
}

// A star: concave, with hard corners.
std::vector<glm::vec2> Star(int points, float outer, float inner) {
    // Even corners lie on the outer radius and odd ones on the inner, half a point apart: with 5
    // points there are 10 corners, 36 degrees from one to the next. Taking the sine for x and the
    // cosine for y starts at the top and runs clockwise, the opposite way to Circle.
    std::vector<glm::vec2> outline;
    for (int k = 0; k < points * 2; ++k) {
        const float angle = glm::pi<float>() * static_cast<float>(k) / static_cast<float>(points);
        const float radius = k % 2 == 0 ? outer : inner;
        outline.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    return outline;
}

// Corners run counter-clockwise from +X and the first is not repeated at the end. With a point
// count that divides by 4, such as 24, corners fall on both axes, so the outline spans the full
// diameter.
std::vector<glm::vec2> Circle(int points, float radius) {
    std::vector<glm::vec2> outline;
    for (int k = 0; k < points; ++k) {
        const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(points);
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

// The list includes limiting cases, such as a bevel equal to both the radius and half the height.
// Two shapes need an inside point other than the origin. The disc lies in the plane y = 0, where
// the origin would give a dot product of zero whichever way it faced, so it is measured from
// below. The torus is measured from the nearest point of the circle running through its tube,
// since its inner side faces the origin.
std::vector<ShapeCase> Shapes() {
    return {
        {"sharp cylinder",
         [] { return MeshBuilder::Cylinder({.radius = 1.0f, .height = 0.5f, .segments = 32}); },
         Origin,
         {2.0f, 0.5f, 2.0f}},
        {"cake layer",
         [] {
             return MeshBuilder::Cylinder(
                 {.radius = 1.0f, .height = 0.5f, .bevelRadius = 0.1f, .segments = 32});
         },
         Origin,
         {2.0f, 0.5f, 2.0f}},
        {"fully rounded cylinder",
         [] {
             // Radius 0.25 is also half of the height 0.5, so the two bevels meet and leave no
             // straight side between them.
             return MeshBuilder::Cylinder(
                 {.radius = 0.25f, .height = 0.5f, .bevelRadius = 0.25f, .segments = 16});
         },
         Origin,
         {0.5f, 0.5f, 0.5f}},
        {"disc",
         [] { return MeshBuilder::Disc({.radius = 0.5f, .segments = 12}); },
         [](const glm::vec3&) { return glm::vec3(0.0f, -1.0f, 0.0f); },
         {1.0f, 0.0f, 1.0f}},
        {"sphere",
         [] { return MeshBuilder::Sphere({.radius = 0.5f, .segments = 16, .rings = 8}); },
         Origin,
         {1.0f, 1.0f, 1.0f}},
        {"capsule",
         [] { return MeshBuilder::Capsule({.radius = 0.25f, .height = 1.0f}); },
         Origin,
         {0.5f, 1.0f, 0.5f}},
        {"box",
         [] {
             return MeshBuilder::Box({{1.0f, 2.0f, 3.0f}});
         },
         Origin,
         {1.0f, 2.0f, 3.0f}},
        {"rounded box",
         [] {
             return MeshBuilder::RoundedBox({{1.0f, 0.5f, 0.8f}, 0.1f, 3});
         },
         Origin,
         {1.0f, 0.5f, 0.8f}},
        {"rounded cube as round as it gets",
         [] {
             // A corner radius of 0.5 is half the edge, which leaves no flat part on the faces.
             return MeshBuilder::RoundedBox({{1.0f, 1.0f, 1.0f}, 0.5f, 4});
         },
         Origin,
         {1.0f, 1.0f, 1.0f}},
        {"torus",
         [] { return MeshBuilder::Torus({.majorRadius = 0.5f, .minorRadius = 0.1f}); },
         [](const glm::vec3& p) { return glm::normalize(glm::vec3(p.x, 0.0f, p.z)) * 0.5f; },
         {1.2f, 0.2f, 1.2f}},
        {"extruded circle",
         [] { return MeshBuilder::Extrusion({.outline = Circle(24, 0.5f), .depth = 0.2f}); },
         Origin,
         {1.0f, 1.0f, 0.2f}},
        {"bevelled extruded circle",
         [] {
             // The expected size matches the plain extrusion above: the bevel cuts into the
             // outline and does not widen it.
             return MeshBuilder::Extrusion(
                 {.outline = Circle(24, 0.5f), .depth = 0.2f, .bevelRadius = 0.05f});
         },
         Origin,
         {1.0f, 1.0f, 0.2f}},
    };
}

// ExpectSoundSurface only shows that faces and normals agree with each other; a shape turned
// wholly inside out would pass it. The comparison with the inside point is what settles that both
// point outward.
TEST(MeshBuilderTest, ShapesAreClosedOutwardFacingAndFillTheirSize) {
    for (const ShapeCase& shape : Shapes()) {
        const MeshBuilder part = shape.build();
        ExpectSoundSurface(part, shape.name);
        for (const Vertex& vertex : part.vertices()) {
            // Zero is allowed because a normal may be at right angles to the line from the inside
            // point; the tolerance covers rounding.
            ASSERT_GE(glm::dot(vertex.normal, vertex.position - shape.inside(vertex.position)), -EPSILON)
                << shape.name << " has a normal pointing in";
        }
        const Mesh mesh = part.Build();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.bounds().size()[axis], shape.size[axis], 1e-3f)
                << shape.name << " axis " << axis;
            EXPECT_NEAR(mesh.bounds().center()[axis], 0.0f, 1e-3f) << shape.name << " axis " << axis;
        }
    }
}

// The star's inner corners make it concave, so its caps cannot be filled by a simple fan from any
// one corner.
TEST(MeshBuilderTest, ConcaveExtrusionKeepsItsCornersHard) {
    const MeshBuilder star = MeshBuilder::Extrusion({.outline = Star(5, 1.0f, 0.4f), .depth = 0.3f});
    ExpectSoundSurface(star, "star");
    // Ten hard corners: two wall columns each, one pair split over the seam, at two depths; plus two caps.
    EXPECT_EQ(star.vertices().size(), 2u * 2u * 10u + 2u * 10u);
    for (const Vertex& vertex : star.vertices()) {
        // Cap normals lie along Z and wall normals across it, so any limit between 0 and 1 tells
        // them apart.
        const bool cap = std::abs(vertex.normal.z) > 0.5f;
        EXPECT_TRUE(cap || std::abs(vertex.normal.z) < EPSILON) << "walls stand straight without a bevel";
    }
}

TEST(MeshBuilderTest, CountsFollowTheSegments) {
    struct Case {
        std::string name;
        MeshBuilder part;
        std::size_t vertices;
        std::size_t indices;
    };
    // Small values keep the counts easy to follow. Rings have S + 1 vertices because the seam
    // column is stored twice. The sharp cylinder has 6 * 9 = 54 vertices and 3 * 32 = 96 indices;
    // the bevelled one has 10 * 9 = 90 vertices and 3 * (16 + 16 * 7) = 384 indices. Box and
    // square extrusion have six faces of 4 vertices and 2 triangles, hence 24 and 36.
    constexpr std::size_t S = 8;
    constexpr std::size_t B = 3;
    const std::vector<Case> cases = {
        // Rings: top centre, rim up, rim out, foot out, foot down, bottom centre.
        {"sharp cylinder", MeshBuilder::Cylinder({.radius = 1.0f, .height = 1.0f, .segments = S}),
         6 * (S + 1), 3 * (S + 2 * S + S)},
        // Rings: top centre, B + 1 on each bevel, bottom centre; bands: two fans, 2B bevel bands, the side.
        {"bevelled cylinder",
         MeshBuilder::Cylinder(
             {.radius = 1.0f, .height = 1.0f, .bevelRadius = 0.1f, .segments = S, .bevelSegments = B}),
         (2 * (B + 1) + 2) * (S + 1), 3 * (2 * S + 2 * S * (2 * B + 1))},
        {"disc", MeshBuilder::Disc({.radius = 1.0f, .segments = S}), 2 * (S + 1), 3 * S},
        {"sphere", MeshBuilder::Sphere({.radius = 1.0f, .segments = S, .rings = 4}), 5 * (S + 1),
         3 * (2 * S + 2 * S * 2)},
        {"box", MeshBuilder::Box({}), 24, 36},
        {"square extrusion",
         MeshBuilder::Extrusion(
             {.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, .depth = 1.0f}),
         24, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.part.vertices().size(), c.vertices) << c.name;
        EXPECT_EQ(c.part.indices().size(), c.indices) << c.name;
    }
}

TEST(MeshBuilderTest, BevelRoundsTheRimWithoutChangingTheLayersSize) {
    const Mesh sharp = MeshBuilder::Cylinder({.radius = 0.8f, .height = 0.3f, .segments = 48}).Build();
    const Mesh bevelled =
        MeshBuilder::Cylinder({.radius = 0.8f, .height = 0.3f, .bevelRadius = 0.1f, .segments = 48}).Build();
    EXPECT_NEAR(bevelled.bounds().size().x, sharp.bounds().size().x, 1e-5f);
    EXPECT_NEAR(bevelled.bounds().size().y, sharp.bounds().size().y, 1e-5f);
    // On the rounded rim, normals turn smoothly from up to out: some point half way.
    bool diagonal = false;
    // A normal's y is 1 on the flat top and 0 on the side, so a value between 0.3 and 0.9 can only
    // come from the bevel.
    for (const Vertex& vertex : bevelled.vertices()) {
        diagonal = diagonal || (vertex.normal.y > 0.3f && vertex.normal.y < 0.9f);
    }
    EXPECT_TRUE(diagonal);
    // The sharp rim has no such normal: the top and the side meet at a hard edge.
    for (const Vertex& vertex : sharp.vertices()) {
        EXPECT_TRUE(std::abs(vertex.normal.y) < EPSILON ||
                    std::abs(std::abs(vertex.normal.y) - 1.0f) < EPSILON);
    }
}

TEST(MeshBuilderTest, SmoothOutlinesShadeSmoothAndSharpOnesStayHard) {
    const MeshBuilder circle = MeshBuilder::Extrusion({.outline = Circle(16, 1.0f), .depth = 0.5f});
    for (const Vertex& vertex : circle.vertices()) {
        // Picks out the wall vertices; cap normals have a z of 1 or -1.
        if (std::abs(vertex.normal.z) < EPSILON) {
            // A wall normal points straight away from the centre, not along a facet's face.
            const glm::vec2 radial = glm::normalize(glm::vec2(vertex.position));
            // Both vectors have unit length here, so a dot product of 1 means they point the same
            // way.
            EXPECT_NEAR(glm::dot(glm::vec2(vertex.normal), radial), 1.0f, 1e-4f);
        }
    }
    // Neighbouring facets of 16 meet at 360 / 16 = 22.5 degrees. That is over the 10 degrees given
    // here, so the edges turn hard and their corners need a vertex for each facet, which raises
    // the count.
    const MeshBuilder facets =
        MeshBuilder::Extrusion({.outline = Circle(16, 1.0f), .depth = 0.5f, .smoothAngle = 10.0f});
    EXPECT_GT(facets.vertices().size(), circle.vertices().size());
}

TEST(MeshBuilderTest, TransformsMoveNormalsAndMirrorsKeepFacesOutward) {
    MeshBuilder part = MeshBuilder::Box({{1.0f, 1.0f, 1.0f}});
    // A negative factor on one axis mirrors the box, which reverses the winding of its triangles.
    // Scale has to turn them back, or the faces would disagree with their normals.
    part.Scale({-2.0f, 1.0f, 1.0f}).Translate({0.0f, 3.0f, 0.0f});
    ExpectSoundSurface(part, "mirrored box");
    const Mesh moved = part.Build();
    // The extent is the size of the factor without its sign: 1 * 2 = 2.
    EXPECT_NEAR(moved.bounds().size().x, 2.0f, EPSILON);
    EXPECT_NEAR(moved.bounds().center().y, 3.0f, EPSILON);

    MeshBuilder turned = MeshBuilder::Disc({.radius = 1.0f});
    // By the right-hand rule a positive quarter turn about +X carries +Y to +Z, so this also fixes
    // the direction of rotation.
    turned.Rotate(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
    for (const Vertex& vertex : turned.vertices()) {
        EXPECT_NEAR(vertex.normal.z, 1.0f, EPSILON) << "up turned a quarter about X faces +Z";
    }
}

TEST(MeshBuilderTest, MergeAppendsPartsAndColoursStayPerPart) {
    MeshBuilder candy = MeshBuilder::Sphere({.radius = 0.2f}).SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    const MeshBuilder stick =
        MeshBuilder::Capsule({.radius = 0.02f, .height = 0.5f}).Translate({0.0f, -0.4f, 0.0f});
    // Taken before the merge, which grows candy itself; they mark where the stick's data begins.
    const std::size_t sphereVertices = candy.vertices().size();
    const std::size_t sphereIndices = candy.indices().size();
    candy.Merge(stick);
    ASSERT_EQ(candy.vertices().size(), sphereVertices + stick.vertices().size());
    ASSERT_EQ(candy.indices().size(), sphereIndices + stick.indices().size());
    // The stick's indices counted from its own first vertex, so they have to be shifted by the
    // number of sphere vertices ahead of them.
    EXPECT_EQ(candy.indices()[sphereIndices], stick.indices()[0] + sphereVertices);
    EXPECT_EQ(candy.vertices().front().color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The stick was given no colour and keeps the white default; the sphere's red must not spread
    // to it.
    EXPECT_EQ(candy.vertices().back().color, glm::vec4(1.0f));
    // The stick reaches half its height below its centre: -0.4 - 0.25 = -0.65, well under the
    // sphere's -0.2.
    EXPECT_NEAR(candy.Build().bounds().min.y, -0.65f, EPSILON);
}

TEST(MeshBuilderTest, DropBehindKeepsEveryTriangleWithACornerInFrontAndOnlyTheVerticesTheyUse) {
    const MeshBuilder sphere = MeshBuilder::Sphere({.radius = 1.0f, .segments = 8, .rings = 6});
    // Counts the corners of one triangle that lie above the height, where first is the position of
    // its first index. A corner exactly at the height does not count as above.
    const auto cornersAbove = [](const MeshBuilder& shape, std::size_t first, float height) {
        int above = 0;
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            above += shape.vertices()[shape.indices()[corner]].position.y > height ? 1 : 0;
        }
        return above;
    };
    // The sphere spans -1 to 1, so -2 keeps all triangles and 2 drops them all; the heights
    // between also meet triangles that straddle the plane and must stay whole.
    for (const float height : {-2.0f, -0.3f, 0.0f, 0.6f, 2.0f}) {
        std::size_t expected = 0;
        for (std::size_t first = 0; first < sphere.indices().size(); first += 3) {
            expected += cornersAbove(sphere, first, height) > 0 ? 1 : 0;
        }
        // DropBehind changes the builder it is called on, so each height starts from a fresh copy.
        MeshBuilder cut = sphere;
        cut.DropBehind({0.0f, height, 0.0f}, {0.0f, 1.0f, 0.0f});
        ASSERT_EQ(cut.indices().size(), 3 * expected) << "cut at " << height;
        // Marks the vertices that the remaining triangles refer to; one left unmarked should have
        // been removed with its triangles.
        std::vector<bool> used(cut.vertices().size(), false);
        for (std::size_t first = 0; first < cut.indices().size(); first += 3) {
            EXPECT_GT(cornersAbove(cut, first, height), 0) << "cut at " << height;
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                used[cut.indices()[corner]] = true;
            }
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "cut at " << height;
    }
}

TEST(MeshBuilderTest, ShapesThatCannotBeMadeAreRefused) {
    // Each shape is wrapped in a function so that it throws inside EXPECT_THROW and not while the
    // list is built. No case calls Build(), so the refusal has to come from the shape or transform
    // itself. Some lie just past a limit: half of a 0.2 layer is 0.1, and the bevel asks for 0.11.
    // Others sit on it, like the torus with equal radii.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"bevel taller than half the layer",
         [] { MeshBuilder::Cylinder({.radius = 1.0f, .height = 0.2f, .bevelRadius = 0.11f}); }},
        {"bevel wider than the layer",
         [] { MeshBuilder::Cylinder({.radius = 0.1f, .height = 1.0f, .bevelRadius = 0.2f}); }},
        {"two segments", [] { MeshBuilder::Cylinder({.segments = 2}); }},
        {"no radius", [] { MeshBuilder::Sphere({.radius = 0.0f}); }},
        {"not a number", [] { MeshBuilder::Disc({.radius = std::nanf("")}); }},
        {"capsule shorter than its ends", [] { MeshBuilder::Capsule({.radius = 0.5f, .height = 0.5f}); }},
        {"torus tube as thick as the ring",
         [] { MeshBuilder::Torus({.majorRadius = 0.2f, .minorRadius = 0.2f}); }},
        {"flat box",
         [] {
             MeshBuilder::Box({{1.0f, 0.0f, 1.0f}});
         }},
        {"two points",
         [] {
             MeshBuilder::Extrusion({.outline = {{0.0f, 0.0f}, {1.0f, 0.0f}}});
         }},
        {"no area",
         [] {
             // The three points lie on one line, so they enclose nothing.
             MeshBuilder::Extrusion({.outline = {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}}});
         }},
        {"crossing edges",
         [] {
             MeshBuilder::Extrusion({.outline = {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}});
         }},
        {"bevel deeper than half the extrusion",
         [] { MeshBuilder::Extrusion({.outline = Circle(8, 1.0f), .depth = 0.2f, .bevelRadius = 0.2f}); }},
        {"flattening transform",
         [] {
             // A zero factor would press the box into a plane and leave its side faces without
             // area.
             MeshBuilder::Box({}).Scale({1.0f, 0.0f, 1.0f});
         }},
    };
    for (const auto& [name, make] : cases) {
        EXPECT_THROW(make(), std::invalid_argument) << name;
    }
}

TEST(MeshTest, RefusesBrokenTrianglesAndCountsEveryEdit) {
    // With three vertices the valid indices are 0 to 2. The first list below is no whole triangle
    // and the second points one past the end.
    const std::vector<Vertex> three(3);
    EXPECT_THROW(Mesh(three, {0, 1}), std::invalid_argument);
    EXPECT_THROW(Mesh(three, {0, 1, 3}), std::invalid_argument);

    Mesh mesh = MeshBuilder::Box({}).Build();
    const std::uint64_t built = mesh.version();
    // The new geometry must be checked before anything is replaced: afterwards the version and the
    // box's 24 vertices are as they were.
    EXPECT_THROW(mesh.SetGeometry(three, {0, 1, 5}), std::invalid_argument);
    EXPECT_EQ(mesh.version(), built) << "a refused edit changes nothing";
    EXPECT_EQ(mesh.vertices().size(), 24u);

    // Positions are changed through the span, so the mesh has to work out its bounds again once
    // the function returns: the unit box then measures 2.
    mesh.EditVertices([](std::span<Vertex> vertices) {
        for (Vertex& vertex : vertices) {
            vertex.position *= 2.0f;
        }
    });
    EXPECT_GT(mesh.version(), built);
    EXPECT_NEAR(mesh.bounds().size().x, 2.0f, EPSILON);
    const std::uint64_t edited = mesh.version();
    // A change of colour moves no vertex but still counts as an edit.
    mesh.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_GT(mesh.version(), edited);
}

}  // namespace
}  // namespace engine
