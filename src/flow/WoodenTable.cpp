#include "flow/WoodenTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshLod.h"
#include "engine/mesh/MeshRenderer.h"
#include "flow/WoodTexture.h"

namespace {

using engine::MeshBuilder;

constexpr glm::vec4 TOP_TINT{1.0f, 1.0f, 1.0f, 1.0f};
// The rim is end grain, a shade darker and greyer than the top.
constexpr glm::vec4 EDGE_TINT{0.78f, 0.70f, 0.66f, 1.0f};
constexpr float TOP_SPECULAR = 0.18f;
constexpr float EDGE_SPECULAR = 0.15f;
constexpr float WOOD_SHININESS = 24.0f;
// Just under the top, so that the two never fight over the same depth.
constexpr float EDGE_GAP = 0.003f;
// How often the picture repeats round the rim per unit of the table's radius, and how far down it runs
// per unit of height: a grain about as fine as the top's.
constexpr float EDGE_REPEATS_PER_RADIUS = 2.5f;
constexpr float EDGE_GRAIN_DOWN = 1.5f;

template <class Remap>
std::shared_ptr<engine::Mesh> WithTextureCoordinates(const MeshBuilder& shape, Remap remap) {
    auto mesh = shape.BuildShared();
    mesh->EditVertices([&](std::span<engine::Vertex> vertices) {
        for (engine::Vertex& vertex : vertices) {
            vertex.uv = remap(vertex);
        }
    });
    return mesh;
}

// The rim of the table is a long, sharp outline against the background: its coarser levels keep it closer to
// a circle than the engine's default.
constexpr float OUTLINE_PIXELS = 0.3f;

// The table's levels of detail, finest first: the whole count of segments, then fewer in steps.
std::vector<int> SegmentLevels(int segments) {
    constexpr std::array<float, 3> SHARES{0.75f, 0.5f, 0.375f};
    constexpr int FEWEST = 12;
    std::vector<int> levels{segments};
    for (const float share : SHARES) {
        const int count = static_cast<int>(std::lround(static_cast<float>(segments) * share));
        if (count < levels.back() && count >= FEWEST) {
            levels.push_back(count);
        }
    }
    return levels;
}

}  // namespace

void WoodenTable::AddTo(engine::Engine& engine, engine::GameObject& table, const Size& size) {
    const auto wood = WoodTexture::Shared();
    auto top = engine::Material::Create("Table top", TOP_TINT, engine::MaterialKind::Lit, TOP_SPECULAR,
                                        WOOD_SHININESS);
    top->SetTexture(wood);
    auto edge = engine::Material::Create("Table edge", EDGE_TINT, engine::MaterialKind::Lit, EDGE_SPECULAR,
                                         WOOD_SHININESS);
    edge->SetTexture(wood);
    const std::vector<int> levels = SegmentLevels(size.segments);
    auto& detail = table.AddComponent<engine::LodGroup>();
    detail.SetRoundLevels({0.0f, -size.thickness * 0.5f, 0.0f}, size.radius, levels, OUTLINE_PIXELS);
    const auto withSegments = [&size, &levels](std::shared_ptr<engine::Mesh> (*part)(const Size&)) {
        return engine::MeshLod::Build(levels, [&size, part](int segments) {
            Size detailed = size;
            detailed.segments = segments;
            return part(detailed);
        });
    };
    engine::MeshRenderer::AddPart(engine, table, "Top", withSegments(&Top), std::move(top), detail);
    engine::MeshRenderer::AddPart(engine, table, "Edge", withSegments(&Edge), std::move(edge), detail);
}

std::shared_ptr<engine::Mesh> WoodenTable::Top(const Size& size) {
    const float radius = size.radius - size.bevel;
    return WithTextureCoordinates(
        MeshBuilder::Disc({.radius = radius, .segments = size.segments}),
        [radius](const engine::Vertex& vertex) {
            return glm::vec2(vertex.position.x, vertex.position.z) / (2.0f * radius) + 0.5f;
        });
}

std::shared_ptr<engine::Mesh> WoodenTable::Edge(const Size& size) {
    const float timesAround = std::max(1.0f, std::round(EDGE_REPEATS_PER_RADIUS * size.radius));
    return WithTextureCoordinates(MeshBuilder::Cylinder({.radius = size.radius,
                                                         .height = size.thickness,
                                                         .bevelRadius = size.bevel,
                                                         .segments = size.segments,
                                                         .bevelSegments = 6})
                                      .Translate({0.0f, -size.thickness * 0.5f - EDGE_GAP, 0.0f}),
                                  [timesAround](const engine::Vertex& vertex) {
                                      return glm::vec2(vertex.uv.x * timesAround,
                                                       vertex.position.y * EDGE_GRAIN_DOWN);
                                  });
}
