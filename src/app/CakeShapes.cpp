#include "app/CakeShapes.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/mesh/Lathe.h"
#include "engine/mesh/MeshBuilder.h"

namespace torte {
namespace {

using engine::Lathe;
using engine::MeshBuilder;

// Enough for a round outline to stay within half a pixel of a circle at the size a phone shows a layer or a
// plate; more only makes smaller triangles, which a rasteriser pays for at every edge. Layers and plates
// that show smaller draw fewer, each level once its outline looks as round.
constexpr std::array<int, 4> LAYER_SEGMENT_LEVELS{32, 24, 16, 12};
constexpr std::array<int, 4> PLATE_SEGMENT_LEVELS{40, 32, 24, 16};
// A rounded rim is a few pixels across: two pieces with smooth normals look as round as more.
constexpr int BEVEL_SEGMENTS = 2;
// A drip is a few pixels wide: four sides round it look as round as more.
constexpr int DRIP_SEGMENTS = 4;
constexpr int DRIP_RINGS = 3;

constexpr float ICING_RADIUS = CakeShapes::LAYER_RADIUS + 0.015f;
constexpr float ICING_THICKNESS = 0.09f;
constexpr float ICING_BEVEL = 0.042f;
// The flat of a glaze's top, inside its rounded rim.
constexpr float ICING_FLAT_RADIUS = ICING_RADIUS - ICING_BEVEL;
constexpr float BODY_HEIGHT = 0.24f;
// The sponge's flat bottom reaches exactly as far as the flat of the glaze it stands on, and seen from
// anywhere above the sponge is in front of it: that flat is hidden whenever a layer stands on it.
constexpr float BODY_BEVEL = CakeShapes::LAYER_RADIUS - ICING_FLAT_RADIUS;
constexpr float DRIP_RADIUS = 0.045f;
// How far each drip runs down, in drip radii: uneven, as poured glaze is.
constexpr std::array<float, 11> DRIP_LENGTHS{1.4f, 2.3f, 1.1f, 1.8f, 2.6f, 1.2f,
                                             2.0f, 1.5f, 2.4f, 1.0f, 1.9f};

// The plate: a flat well and a lip rising to a rolled rim.
constexpr float WELL_RADIUS = 0.46f;
constexpr float RIM_ROLL = 0.014f;
constexpr float RIM_CENTER_RADIUS = CakeShapes::PLATE_RADIUS - RIM_ROLL;
constexpr float RIM_HEIGHT = 0.074f;
constexpr int LIP_STEPS = 8;

// The top of the plate's lip at a distance from the axis, and its slope there.
float LipHeight(float radius) {
    const float t = (radius - WELL_RADIUS) / (RIM_CENTER_RADIUS - WELL_RADIUS);
    const float rise = RIM_HEIGHT + RIM_ROLL - CakeShapes::PLATE_WELL_HEIGHT;
    return CakeShapes::PLATE_WELL_HEIGHT + rise * t * t * (3.0f - 2.0f * t);
}

float LipSlope(float radius) {
    const float span = RIM_CENTER_RADIUS - WELL_RADIUS;
    const float t = (radius - WELL_RADIUS) / span;
    const float rise = RIM_HEIGHT + RIM_ROLL - CakeShapes::PLATE_WELL_HEIGHT;
    return rise * 6.0f * t * (1.0f - t) / span;
}

glm::vec2 UpNormal(float slope) {
    return glm::normalize(glm::vec2(-slope, 1.0f));
}

template <std::size_t LEVELS>
std::shared_ptr<const engine::MeshLod> Levels(const std::array<int, LEVELS>& segmentLevels,
                                              MeshBuilder (*shape)(int segments)) {
    return engine::MeshLod::Build(segmentLevels,
                                  [shape](int segments) { return shape(segments).BuildShared(); });
}

MeshBuilder LayerBodyMesh(int segments) {
    // The glaze sits over the top, wider than the sponge from its lower rim up: the sponge's side runs
    // straight up into it, with no top rim or flat top to draw. Nor a flat bottom: it would face the table,
    // and from the camera, always above, show its culled back.
    std::vector<Lathe::Point> profile{{{CakeShapes::LAYER_RADIUS, BODY_HEIGHT}, {1.0f, 0.0f}}};
    Lathe::AddArc(profile, {CakeShapes::LAYER_RADIUS - BODY_BEVEL, BODY_BEVEL}, BODY_BEVEL, 0.0f, -90.0f,
                  BEVEL_SEGMENTS);
    return Lathe::Revolve(profile, segments);
}

MeshBuilder LayerIcingMesh(int segments) {
    // A rounded cap with no flat bottom, which would lie inside the sponge, and no flat top, which
    // LayerIcingTop is.
    const float capTop = CakeShapes::LAYER_HEIGHT;
    const float capBottom = CakeShapes::LAYER_HEIGHT - ICING_THICKNESS;
    std::vector<Lathe::Point> profile;
    Lathe::AddArc(profile, {ICING_FLAT_RADIUS, capTop - ICING_BEVEL}, ICING_BEVEL, 90.0f, 0.0f,
                  BEVEL_SEGMENTS);
    // The lower rim curls in only as far as the sponge's side, which the rest of the curl would be inside.
    const float tuckDegrees =
        glm::degrees(std::acos((CakeShapes::LAYER_RADIUS - ICING_FLAT_RADIUS) / ICING_BEVEL));
    Lathe::AddArc(profile, {ICING_FLAT_RADIUS, capBottom + ICING_BEVEL}, ICING_BEVEL, 0.0f, -tuckDegrees, 1);
    MeshBuilder icing = Lathe::Revolve(profile, segments);
    const float step = 2.0f * glm::pi<float>() / static_cast<float>(DRIP_LENGTHS.size());
    for (std::size_t i = 0; i < DRIP_LENGTHS.size(); ++i) {
        // A little off the even spacing, so the drips do not look stamped.
        const float angle = step * (static_cast<float>(i) + 0.3f * std::sin(static_cast<float>(i) * 2.7f));
        const float length = DRIP_LENGTHS[i];
        const glm::vec3 outward(std::cos(angle), 0.0f, -std::sin(angle));
        // Its inner half is buried in the sponge.
        icing.Merge(
            MeshBuilder::Sphere({.radius = DRIP_RADIUS, .segments = DRIP_SEGMENTS, .rings = DRIP_RINGS})
                .Scale({0.45f, length, 1.0f})
                .DropBehind(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f})
                .Rotate(glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)))
                .Translate(outward * CakeShapes::LAYER_RADIUS +
                           glm::vec3(0.0f, capBottom + 0.015f - DRIP_RADIUS * length * 0.5f, 0.0f)));
    }
    return icing;
}

MeshBuilder LayerIcingTopMesh(int segments) {
    // Revolved like the rest of the glaze, so that its rim meets the glaze's inner edge vertex for vertex.
    const std::vector<Lathe::Point> profile{{{0.0f, CakeShapes::LAYER_HEIGHT}, {0.0f, 1.0f}},
                                            {{ICING_FLAT_RADIUS, CakeShapes::LAYER_HEIGHT}, {0.0f, 1.0f}}};
    return Lathe::Revolve(profile, segments);
}

MeshBuilder PlateMesh(int segments) {
    // Only what faces up and out: the underside of the lip and the foot face the table, and the camera,
    // always above the table, never sees them (their backs are culled, so before, the table showed there just
    // the same).
    std::vector<Lathe::Point> profile{{{0.0f, CakeShapes::PLATE_WELL_HEIGHT}, {0.0f, 1.0f}},
                                      {{WELL_RADIUS, CakeShapes::PLATE_WELL_HEIGHT}, {0.0f, 1.0f}}};
    for (int i = 1; i < LIP_STEPS; ++i) {
        const float radius =
            WELL_RADIUS + (RIM_CENTER_RADIUS - WELL_RADIUS) * static_cast<float>(i) / LIP_STEPS;
        profile.push_back({{radius, LipHeight(radius)}, UpNormal(LipSlope(radius))});
    }
    Lathe::AddArc(profile, {RIM_CENTER_RADIUS, RIM_HEIGHT}, RIM_ROLL, 90.0f, -90.0f, 8);
    for (Lathe::Point& point : profile) {
        point.normal = glm::normalize(point.normal);
    }
    return Lathe::Revolve(profile, segments);
}

}  // namespace

std::shared_ptr<const engine::MeshLod> CakeShapes::LayerBody() {
    return Levels(LAYER_SEGMENT_LEVELS, LayerBodyMesh);
}

std::shared_ptr<const engine::MeshLod> CakeShapes::LayerIcing() {
    return Levels(LAYER_SEGMENT_LEVELS, LayerIcingMesh);
}

std::shared_ptr<const engine::MeshLod> CakeShapes::LayerIcingTop() {
    return Levels(LAYER_SEGMENT_LEVELS, LayerIcingTopMesh);
}

std::shared_ptr<const engine::MeshLod> CakeShapes::Plate() {
    return Levels(PLATE_SEGMENT_LEVELS, PlateMesh);
}

engine::LodGroup& CakeShapes::AddLayerDetail(engine::GameObject& layer) {
    auto& detail = layer.AddComponent<engine::LodGroup>();
    detail.SetRoundLevels({0.0f, LAYER_HEIGHT * 0.5f, 0.0f}, ICING_RADIUS, LAYER_SEGMENT_LEVELS);
    return detail;
}

engine::LodGroup& CakeShapes::AddPlateDetail(engine::GameObject& plate) {
    auto& detail = plate.AddComponent<engine::LodGroup>();
    detail.SetRoundLevels({0.0f, RIM_HEIGHT * 0.5f, 0.0f}, PLATE_RADIUS, PLATE_SEGMENT_LEVELS);
    return detail;
}

}  // namespace torte
