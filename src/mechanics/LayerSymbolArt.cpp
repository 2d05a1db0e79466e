/*
 * Turns a symbol placement into a mesh and an unlit material for each colour. LayerSymbolLooksFor
 * looks the placement up in a static map and calls MakeLooks on a miss, which builds one mesh per
 * symbol with SymbolMesh and pairs it with each colour's ink. Colours with the same symbol share
 * its mesh.
 */
#include "mechanics/LayerSymbolArt.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <glm/gtc/constants.hpp>

#include "board/CakePalette.h"
#include "board/LayerSymbols.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/PolygonTriangulator.h"

namespace {

engine::MeshBuilder SymbolMesh(LayerSymbol symbol, const LayerSymbolPlacement& placement) {
    // Outline points are scaled by this half size round the middle, so a point at y = 1 with size
    // 0.78 and middle 0.45 stands at 0.45 + 0.39 = 0.84 of the layer's height.
    const float half = placement.layer.height * placement.size * 0.5f;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const float middle = placement.layer.height * placement.middle;
    engine::MeshBuilder mesh;
    for (int copy = 0; copy < placement.copies; ++copy) {
        const float angle =
            glm::two_pi<float>() * static_cast<float>(copy) / static_cast<float>(placement.copies);
        // Copy 0 faces +Z; of 8 copies, copy 2 is at 90 degrees and faces +X, with its right
        // towards -Z.
        const glm::vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
        // To the right as the copy is seen from outside.
        const glm::vec3 right{std::cos(angle), 0.0f, -std::sin(angle)};
        const glm::vec3 centre = out * placement.radius + up * middle;
        for (const std::vector<glm::vec2>& outline : OutlinesOf(symbol)) {
            // Maps the outline's point indices, which the triangulator returns, to this mesh's
            // vertices. Each copy needs vertices of its own because its normal differs.
            std::vector<std::uint32_t> corners;
            for (const glm::vec2& point : outline) {
                corners.push_back(
                    mesh.AddVertex({.position = centre + (right * point.x + up * point.y) * half,
                                    .normal = out,
                                    .uv = point * 0.5f + glm::vec2(0.5f)}));
            }
            const std::vector<std::uint32_t> triangles = engine::PolygonTriangulator::Triangulate(outline);
            for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
                mesh.AddTriangle(corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]);
            }
        }
    }
    return mesh;
}

std::shared_ptr<const LayerSymbolLooks> MakeLooks(const LayerSymbolPlacement& placement) {
    std::array<std::shared_ptr<const engine::Mesh>, LAYER_SYMBOL_COUNT> meshes;
    for (int i = 0; i < LAYER_SYMBOL_COUNT; ++i) {
        meshes[static_cast<std::size_t>(i)] =
            SymbolMesh(static_cast<LayerSymbol>(i), placement).BuildShared();
    }
    auto looks = std::make_shared<LayerSymbolLooks>();
    for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
        const auto color = static_cast<ColorType>(value);
        // Drawn in its own colour: shaded like the side, a cream symbol on a dark layer came out little
        // lighter than the layer itself, and no highlight can wash it out.
        (*looks)[static_cast<std::size_t>(value)] = {
            meshes[static_cast<std::size_t>(SymbolOf(color))],
            engine::Material::Create(std::string(EnumName(color)) + " Symbol",
                                     SymbolInkOn(CakeColorsOf(color).body), engine::MaterialKind::Unlit)};
    }
    return looks;
}

}  // namespace

std::shared_ptr<const LayerSymbolLooks> LayerSymbolLooksFor(const LayerSymbolPlacement& placement) {
    using Key = std::tuple<float, float, float, int, float, float>;
    static std::map<Key, std::shared_ptr<const LayerSymbolLooks>> made;
    // Holds the placement's fields that tell looks apart, compared exactly; a new field that
    // changes the mesh must join the key, or placements differing only in it would share looks.
    const Key key{placement.layer.radius, placement.layer.height, placement.radius,
                  placement.copies,       placement.size,         placement.middle};
    // A new key starts with a null pointer, so if MakeLooks throws, the next call tries again.
    std::shared_ptr<const LayerSymbolLooks>& looks = made[key];
    if (!looks) {
        looks = MakeLooks(placement);
    }
    return looks;
}
