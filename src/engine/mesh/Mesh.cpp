/*
 * Holds checked triangle geometry and keeps its bounds and version in step with it. The
 * constructor, SetGeometry and SetColor end in Changed, so a filled mesh starts at version 1 and a
 * default one at 0.
 */
#include "engine/mesh/Mesh.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

void CheckTriangles(std::size_t vertexCount, const std::vector<std::uint32_t>& indices) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    }
    for (std::uint32_t index : indices) {
        if (index >= vertexCount) {
            throw std::invalid_argument("Mesh: index " + std::to_string(index) + " is past the " +
                                        std::to_string(vertexCount) + " vertices");
        }
    }
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    SetGeometry(std::move(vertices), std::move(indices));
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    // The check comes before either move, so a throw leaves the old geometry whole.
    CheckTriangles(vertices.size(), indices);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    Changed();
}

void Mesh::SetColor(const glm::vec4& color) {
    for (Vertex& vertex : vertices_) {
        vertex.color = color;
    }
    Changed();
}

void Mesh::Changed() {
    // Bounds start over from a fresh value, so the extent of vertices that have moved or gone is
    // not carried along.
    bounds_ = Bounds{};
    for (const Vertex& vertex : vertices_) {
        bounds_.Encapsulate(vertex.position);
    }
    ++version_;
}

}  // namespace engine
