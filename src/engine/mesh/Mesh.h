#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/mesh/MeshTypes.h"

namespace engine {

// Triangles on the CPU: vertices and 32-bit indices, three per triangle, counter-clockwise seen from the
// front. Every change bumps version(), which tells the renderer to send the mesh to the GPU again.
class Mesh {
  public:
    Mesh() = default;
    // Throws std::invalid_argument when the indices are not whole triangles or point past the vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    bool empty() const { return indices_.empty(); }

    // Replaces the geometry, checked as the constructor checks it; on a bad index nothing changes.
    void SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Changes vertices in place, e.g. to bend or recolour them; their number stays, so the indices hold.
    // Bounds and version follow.
    template <class Edit>
    void EditVertices(Edit&& edit) {
        edit(std::span<Vertex>(vertices_));
        Changed();
    }
    void SetColor(const glm::vec4& color);

  private:
    void Changed();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
