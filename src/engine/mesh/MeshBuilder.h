#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshShapeTypes.h"
#include "engine/mesh/MeshTypes.h"

namespace engine {

// Makes meshes in code: start from a shape, move, turn, scale or colour it, merge other parts in, then
// Build. Smooth shapes get smooth normals; creases (box edges, sharp rims) get one vertex per side so they
// stay hard. Shape factories throw std::invalid_argument on sizes or counts that make no shape.
//
//   Mesh candy = MeshBuilder::Sphere({.radius = 0.1f})
//                    .Merge(MeshBuilder::Torus({.majorRadius = 0.1f}).Translate({0, 0.1f, 0}))
//                    .Build();
class MeshBuilder {
  public:
    static constexpr int MIN_SEGMENTS = 3;

    MeshBuilder() = default;

    static MeshBuilder Cylinder(const CylinderShape& shape);
    static MeshBuilder Disc(const DiscShape& shape);
    static MeshBuilder Sphere(const SphereShape& shape);
    static MeshBuilder Capsule(const CapsuleShape& shape);
    static MeshBuilder Box(const BoxShape& shape);
    static MeshBuilder RoundedBox(const RoundedBoxShape& shape);
    static MeshBuilder Torus(const TorusShape& shape);
    static MeshBuilder Extrusion(const ExtrusionShape& shape);

    MeshBuilder& Translate(const glm::vec3& offset);
    MeshBuilder& Rotate(const glm::quat& rotation);
    // A negative factor mirrors the part; the winding is turned round with it so faces stay outward.
    MeshBuilder& Scale(const glm::vec3& factors);
    // Any affine matrix; normals are transformed with its inverse transpose.
    MeshBuilder& Transform(const glm::mat4& matrix);
    // Paints every vertex built so far.
    MeshBuilder& SetColor(const glm::vec4& color);
    MeshBuilder& Merge(const MeshBuilder& part);
    // Leaves out every triangle with no corner in front of the plane through `point` facing `normal`: the
    // part of a shape buried in another, which could never be seen. Vertices no triangle uses go too.
    MeshBuilder& DropBehind(const glm::vec3& point, const glm::vec3& normal);

    // Appends one vertex and returns its index; AddTriangle takes indices so returned (counter-clockwise
    // seen from the front). Shapes are built with these.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    Mesh Build() const;
    std::shared_ptr<Mesh> BuildShared() const;

  private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
