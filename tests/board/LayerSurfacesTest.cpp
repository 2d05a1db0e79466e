/*
 * Measures the meshes of a cake layer to show that its sponge, icing and icing top fit together
 * without visible holes. The helpers turn a renderer's mesh into world-space points and derive
 * outlines, areas and reaches at a given height from them. LayerSurfacesTest picks the three
 * renderers out of a layer, and its tests compare one part's outline with another part's surface.
 * Heights are matched with a small tolerance, and outlines are taken round a centre that must be
 * the one the plate was placed at.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "StackingTestKit.h"
#include "board/StackLayerProperties.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"

namespace board_testing {
namespace {

constexpr float NEAR = 1e-5f;

// The points keep the order of the mesh's vertices. FlatArea relies on this to use the mesh's
// indices on them, and ReachAt to read neighbouring profile points.
std::vector<glm::vec3> WorldVertices(const engine::MeshRenderer& renderer) {
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    std::vector<glm::vec3> points;
    for (const engine::Vertex& vertex : renderer.mesh()->vertices()) {
        points.emplace_back(model * glm::vec4(vertex.position, 1.0f));
    }
    return points;
}

// Works in the xz plane and ignores height. The result is twice the signed area of the triangle: a
// = (0, 0), b = (1, 0) and p = (0, 1) give +1, and p = (0, -1) gives -1.
float Cross2(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
}

// The area of the triangles lying flat at height y, seen from above.
float FlatArea(const engine::MeshRenderer& renderer, float y) {
    const std::vector<glm::vec3> points = WorldVertices(renderer);
    const std::vector<std::uint32_t>& indices = renderer.mesh()->indices();
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = points[indices[i]];
        const glm::vec3& b = points[indices[i + 1]];
        const glm::vec3& c = points[indices[i + 2]];
        // All three corners must lie at y, which leaves out sloping sides that merely touch that
        // height. Taking the absolute area below makes the winding of the triangles irrelevant.
        if (std::abs(a.y - y) < NEAR && std::abs(b.y - y) < NEAR && std::abs(c.y - y) < NEAR) {
            area += std::abs(Cross2(a, b, c)) * 0.5f;
        }
    }
    return area;
}

// The points at height y furthest from the vertical through `centre`, in order round it.
std::vector<glm::vec3> OutlineAt(const std::vector<glm::vec3>& points, float y, const glm::vec3& centre) {
    // The widest radius has to be known before points can be picked, hence two passes over them.
    // With no point at height y the outline comes back empty.
    const auto radius = [&centre](const glm::vec3& p) { return std::hypot(p.x - centre.x, p.z - centre.z); };
    float widest = 0.0f;
    for (const glm::vec3& p : points) {
        if (std::abs(p.y - y) < NEAR) {
            widest = std::max(widest, radius(p));
        }
    }
    std::vector<glm::vec3> outline;
    for (const glm::vec3& p : points) {
        if (std::abs(p.y - y) < NEAR && radius(p) > widest - NEAR) {
            outline.push_back(p);
        }
    }
    // Rising angle from +X towards +Z is the direction in which Cross2 is positive for points
    // inside, as InsideConvex needs.
    std::sort(outline.begin(), outline.end(), [&centre](const glm::vec3& a, const glm::vec3& b) {
        return std::atan2(a.z - centre.z, a.x - centre.x) < std::atan2(b.z - centre.z, b.x - centre.x);
    });
    // A mesh may hold several vertices at one place. std::unique compares neighbours only, so this
    // has to follow the sort.
    outline.erase(
        std::unique(outline.begin(), outline.end(),
                    [](const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < NEAR; }),
        outline.end());
    return outline;
}

// Sums the cross products of successive corners, with the modulo joining the last corner to the
// first. A unit square gives 0 + 1 + 1 + 0 = 2, halved to 1. The corners must be in order round
// the outline.
float PolygonArea(const std::vector<glm::vec3>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec3& a = outline[i];
        const glm::vec3& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return std::abs(twice) * 0.5f;
}

// The outline must run in OutlineAt's order; reversed, it would reject its own interior. A point
// on an edge gives 0 and counts as inside, and an empty outline accepts every point.
bool InsideConvex(const std::vector<glm::vec3>& outline, const glm::vec3& p) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (Cross2(outline[i], outline[(i + 1) % outline.size()], p) < 0.0f) {
            return false;
        }
    }
    return true;
}

// How far out the surface reaches at height y, read down the mesh's profile (its vertices straight out
// along +X from the centre).
float ReachAt(const engine::MeshRenderer& renderer, float y, const glm::vec3& centre) {
    // Successive points are taken as joined by a segment, so the mesh must list the vertices of
    // this profile in order along it.
    std::vector<glm::vec3> profile;
    for (const glm::vec3& p : WorldVertices(renderer)) {
        if (std::abs(p.z - centre.z) < NEAR && p.x > centre.x) {
            profile.push_back(p);
        }
    }
    float reach = 0.0f;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec3& a = profile[i];
        const glm::vec3& b = profile[i + 1];
        // A product of zero or less means the segment crosses or touches y, and level segments are
        // left out because they would divide by zero. From (1, 0) to (2, 1) with y = 0.25 and the
        // centre at x = 0, the reach is 1.25. The largest crossing wins, and 0 is left if there is
        // none.
        if ((a.y - y) * (b.y - y) <= 0.0f && a.y != b.y) {
            reach = std::max(reach, a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) - centre.x);
        }
    }
    return reach;
}

// The list must not be empty, since the iterator found is dereferenced unchecked; the same holds
// for Highest.
float Lowest(const std::vector<glm::vec3>& points) {
    return std::min_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
float Highest(const std::vector<glm::vec3>& points) {
    return std::max_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

class LayerSurfacesTest : public StackingTest {
  protected:
    static const StackLayerProperties& PartsOf(const StackLayer& layer) {
        return *layer.gameObject().GetComponent<StackLayerProperties>();
    }
    static const engine::MeshRenderer& Body(const StackLayer& layer) {
        return *PartsOf(layer).stackLayerRenderer;
    }
    static const engine::MeshRenderer& Icing(const StackLayer& layer) {
        return *PartsOf(layer).stackLayerIcingRenderer;
    }
    static const engine::MeshRenderer& IcingTop(const StackLayer& layer) {
        return *PartsOf(layer).stackLayerIcingTopRenderer;
    }
};

// Whatever is drawn inside a sponge's flat bottom, on it or above it, is hidden from every side: the layer
// below may leave out the middle of its icing while that layer rests on it.
TEST_F(LayerSurfacesTest, IcingTopOfACoveredLayerLiesOnTheFlatBottomOfTheLayerOnIt) {
    const glm::vec3 centre(2.0f, 0.0f, -1.0f);
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Green}, centre);
    const StackLayer& lower = *plate.GetStackLayers()[0];
    const StackLayer& upper = *plate.GetStackLayers()[1];

    const std::vector<glm::vec3> sponge = WorldVertices(Body(upper));
    const float bottom = Lowest(sponge);
    const std::vector<glm::vec3> flatBottom = OutlineAt(sponge, bottom, centre);
    // With no outline InsideConvex would accept anything, so the test stops here unless there is a
    // real polygon to compare with.
    ASSERT_GE(flatBottom.size(), 3u);
    for (const glm::vec3& point : WorldVertices(IcingTop(lower))) {
        EXPECT_NEAR(point.y, bottom, NEAR);
        EXPECT_TRUE(InsideConvex(flatBottom, point)) << point.x << ", " << point.z;
    }
}

// Drawn together, the icing and its top are the whole icing: the top's rim is the icing's inner edge, point
// for point, and the two cover the flat top exactly once.
TEST_F(LayerSurfacesTest, IcingAndItsTopCloseTheTopWithoutGapOrOverlap) {
    const glm::vec3 centre(-1.0f, 0.0f, 3.0f);
    const StackLayer& layer = *PlateWith({ColorType::Blue}, centre).GetStackLayers()[0];
    const std::vector<glm::vec3> icing = WorldVertices(Icing(layer));
    const std::vector<glm::vec3> top = WorldVertices(IcingTop(layer));
    const float height = Highest(icing);
    EXPECT_NEAR(Highest(top), height, NEAR);

    for (const glm::vec3& rim : OutlineAt(top, height, centre)) {
        EXPECT_TRUE(std::any_of(icing.begin(), icing.end(),
                                [&rim](const glm::vec3& p) { return glm::distance(p, rim) < NEAR; }))
            << "no icing point at " << rim.x << ", " << rim.z;
    }
    // A gap would make the two flat areas add up to less than the whole outline, and an overlap to
    // more. The tolerance scales with the area.
    const float whole = PolygonArea(OutlineAt(icing, height, centre));
    EXPECT_NEAR(FlatArea(Icing(layer), height) + FlatArea(IcingTop(layer), height), whole, whole * 1e-4f);
    EXPECT_GT(FlatArea(IcingTop(layer), height), whole * 0.8f) << "the icing top is most of the top";
}

// The sponge is open at its top and the icing at its bottom: each opening must lie inside the other part.
TEST_F(LayerSurfacesTest, SpongeAndIcingCloseEachOthersOpenings) {
    // Centred on the origin, so that the hypot of a rim point's x and z below is already its
    // distance from the centre.
    const glm::vec3 centre(0.0f);
    const StackLayer& layer = *PlateWith({ColorType::Pink}, centre).GetStackLayers()[0];
    const std::vector<glm::vec3> sponge = WorldVertices(Body(layer));
    const std::vector<glm::vec3> icing = WorldVertices(Icing(layer));

    const float spongeTop = Highest(sponge);
    // The two parts must overlap in height: the sponge ends above the icing's bottom edge and
    // below its top. Only then does each have a surface at the other's opening for ReachAt to
    // measure.
    EXPECT_GT(spongeTop, Lowest(icing));
    EXPECT_LT(spongeTop, Highest(icing));
    for (const glm::vec3& rim : OutlineAt(sponge, spongeTop, centre)) {
        EXPECT_LT(std::hypot(rim.x, rim.z), ReachAt(Icing(layer), spongeTop, centre));
    }

    const float icingBottom = Lowest(icing);
    EXPECT_GT(icingBottom, Lowest(sponge));
    EXPECT_LT(icingBottom, spongeTop);
    for (const glm::vec3& rim : OutlineAt(icing, icingBottom, centre)) {
        EXPECT_LT(std::hypot(rim.x, rim.z), ReachAt(Body(layer), icingBottom, centre));
    }
}

}  // namespace
}  // namespace board_testing
