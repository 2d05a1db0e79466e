/*
 * Makes basic solids and lets them be moved, coloured and joined before they become a Mesh. The
 * shape functions check their measures first, then either write a profile for Lathe, place the
 * corners directly, or hand over to the box and extrusion generators. The editing methods change
 * the builder in place and return it, so calls chain and take effect in the order written. Build
 * and BuildShared copy the result out, which leaves the builder usable for more parts.
 */
#include "engine/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/ArgumentChecks.h"
#include "engine/mesh/Extruder.h"
#include "engine/mesh/Lathe.h"
#include "engine/mesh/RoundedBoxGenerator.h"

namespace engine {
namespace {

void RequireSegments(int count, int minimum, const char* what) {
    if (count < minimum) {
        throw std::invalid_argument(std::string("MeshBuilder: ") + what + " must be at least " +
                                    std::to_string(minimum));
    }
}

}  // namespace

MeshBuilder MeshBuilder::Cylinder(const CylinderShape& shape) {
    RequirePositive(shape.radius, "MeshBuilder", "a cylinder's radius");
    RequirePositive(shape.height, "MeshBuilder", "a cylinder's height");
    RequireSegments(shape.segments, MIN_SEGMENTS, "a cylinder's segments");
    const float bevel = shape.bevelRadius;
    // A larger bevel would put the arc's centre past the axis or make the top and bottom arcs
    // overlap. NaN passes the comparisons, so it needs its own test.
    if (!std::isfinite(bevel) || bevel < 0.0f || bevel > shape.radius || bevel > shape.height * 0.5f) {
        throw std::invalid_argument(
            "MeshBuilder: a cylinder's bevel must fit in its radius and half its height");
    }
    const float top = shape.height * 0.5f;
    const float bottom = -top;
    const float r = shape.radius;
    std::vector<Lathe::Point> profile{{{0.0f, top}, {0.0f, 1.0f}}};
    if (bevel > 0.0f) {
        RequireSegments(shape.bevelSegments, 1, "a cylinder's bevel segments");
        // The wall needs no points of its own: it is the strip between the end of this arc and the
        // start of the next. If the bevel is half the height, those two points coincide and Lathe
        // keeps one.
        Lathe::AddArc(profile, {r - bevel, top - bevel}, bevel, 90.0f, 0.0f, shape.bevelSegments);
        Lathe::AddArc(profile, {r - bevel, bottom + bevel}, bevel, 0.0f, -90.0f, shape.bevelSegments);
    } else {
        // The rim is listed twice, once facing up and once facing out, so that light breaks
        // sharply at the edge. The bottom rim does the same.
        profile.push_back({{r, top}, {0.0f, 1.0f}});
        profile.push_back({{r, top}, {1.0f, 0.0f}});
        profile.push_back({{r, bottom}, {1.0f, 0.0f}});
        profile.push_back({{r, bottom}, {0.0f, -1.0f}});
    }
    profile.push_back({{0.0f, bottom}, {0.0f, -1.0f}});
    return Lathe::Revolve(profile, shape.segments);
}

// The profile has only a top, so the disc is a single sheet at y = 0 that faces up.
MeshBuilder MeshBuilder::Disc(const DiscShape& shape) {
    RequirePositive(shape.radius, "MeshBuilder", "a disc's radius");
    RequireSegments(shape.segments, MIN_SEGMENTS, "a disc's segments");
    return Lathe::Revolve({{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{shape.radius, 0.0f}, {0.0f, 1.0f}}},
                          shape.segments);
}

MeshBuilder MeshBuilder::Sphere(const SphereShape& shape) {
    RequirePositive(shape.radius, "MeshBuilder", "a sphere's radius");
    RequireSegments(shape.segments, MIN_SEGMENTS, "a sphere's segments");
    // With one ring both profile points would lie on the axis, and Lathe would make no triangles.
    RequireSegments(shape.rings, 2, "a sphere's rings");
    std::vector<Lathe::Point> profile;
    Lathe::AddArc(profile, {0.0f, 0.0f}, shape.radius, 90.0f, -90.0f, shape.rings);
    return Lathe::Revolve(profile, shape.segments);
}

MeshBuilder MeshBuilder::Capsule(const CapsuleShape& shape) {
    RequirePositive(shape.radius, "MeshBuilder", "a capsule's radius");
    RequireSegments(shape.segments, MIN_SEGMENTS, "a capsule's segments");
    RequireSegments(shape.capRings, 1, "a capsule's cap rings");
    if (!std::isfinite(shape.height) || shape.height < 2.0f * shape.radius) {
        throw std::invalid_argument("MeshBuilder: a capsule must be at least twice as long as its radius");
    }
    // Half the length of the straight part: a height of 3 and a radius of 0.5 give 1. At the
    // shortest height it is 0 and the two arcs join into a sphere.
    const float straight = shape.height * 0.5f - shape.radius;
    std::vector<Lathe::Point> profile;
    Lathe::AddArc(profile, {0.0f, straight}, shape.radius, 90.0f, 0.0f, shape.capRings);
    Lathe::AddArc(profile, {0.0f, -straight}, shape.radius, 0.0f, -90.0f, shape.capRings);
    return Lathe::Revolve(profile, shape.segments);
}

MeshBuilder MeshBuilder::Torus(const TorusShape& shape) {
    RequirePositive(shape.majorRadius, "MeshBuilder", "a torus's major radius");
    RequirePositive(shape.minorRadius, "MeshBuilder", "a torus's minor radius");
    RequireSegments(shape.segments, MIN_SEGMENTS, "a torus's segments");
    RequireSegments(shape.tubeSegments, MIN_SEGMENTS, "a torus's tube segments");
    // This keeps the whole tube clear of the axis, where Lathe would flatten points onto it.
    if (shape.minorRadius >= shape.majorRadius) {
        throw std::invalid_argument("MeshBuilder: a torus's tube must be thinner than its ring");
    }
    std::vector<Lathe::Point> profile;
    // The full turn runs clockwise, over the top and outwards first, which keeps the outside on
    // the left as Lathe expects. The first and last points share a place but are not neighbours,
    // so both stay and carry v = 0 and v = 1.
    Lathe::AddArc(profile, {shape.majorRadius, 0.0f}, shape.minorRadius, 90.0f, -270.0f, shape.tubeSegments);
    return Lathe::Revolve(profile, shape.segments);
}

MeshBuilder MeshBuilder::Box(const BoxShape& shape) {
    RequirePositive(shape.size.x, "MeshBuilder", "a box's width");
    RequirePositive(shape.size.y, "MeshBuilder", "a box's height");
    RequirePositive(shape.size.z, "MeshBuilder", "a box's depth");
    const glm::vec3 half = shape.size * 0.5f;
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = side;
            // Two directions along the face, chosen so that u x v points out of it.
            glm::vec3 u(0.0f);
            // Turning only u is enough to flip the face: for the -X side u is -Y and v is +Z,
            // whose cross product is -X.
            u[(axis + 1) % 3] = side;
            glm::vec3 v(0.0f);
            v[(axis + 2) % 3] = 1.0f;
            const glm::vec3 center = normal * half;
            const glm::vec3 uHalf = u * half;
            const glm::vec3 vHalf = v * half;
            // Faces share no vertices, as each corner needs a separate normal per face: 24
            // vertices in all.
            std::uint32_t corners[4];
            const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
            for (int corner = 0; corner < 4; ++corner) {
                // Maps uv from 0..1 to -1..1, so that the corners run counter-clockwise seen from
                // outside.
                const glm::vec2 at = uvs[corner] * 2.0f - 1.0f;
                corners[corner] = builder.AddVertex(
                    {center + uHalf * at.x + vHalf * at.y, normal, uvs[corner], glm::vec4(1.0f)});
            }
            builder.AddTriangle(corners[0], corners[1], corners[2]);
            builder.AddTriangle(corners[0], corners[2], corners[3]);
        }
    }
    return builder;
}

MeshBuilder MeshBuilder::RoundedBox(const RoundedBoxShape& shape) {
    RequirePositive(shape.size.x, "MeshBuilder", "a rounded box's width");
    RequirePositive(shape.size.y, "MeshBuilder", "a rounded box's height");
    RequirePositive(shape.size.z, "MeshBuilder", "a rounded box's depth");
    RequireSegments(shape.cornerSegments, 1, "a rounded box's corner segments");
    if (!std::isfinite(shape.cornerRadius) || shape.cornerRadius < 0.0f) {
        throw std::invalid_argument("MeshBuilder: a rounded box's corner radius must not be negative");
    }
    // An oversized radius is cut down rather than refused: a 4 x 1 x 2 box asked for 0.8 gets 0.5.
    const float radius =
        std::min(shape.cornerRadius, 0.5f * std::min({shape.size.x, shape.size.y, shape.size.z}));
    if (radius <= 0.0f) {
        return Box({shape.size});
    }
    return RoundedBoxGenerator::Generate(shape.size, radius, shape.cornerSegments);
}

MeshBuilder MeshBuilder::Extrusion(const ExtrusionShape& shape) {
    RequirePositive(shape.depth, "MeshBuilder", "an extrusion's depth");
    if (!std::isfinite(shape.bevelRadius) || shape.bevelRadius < 0.0f ||
        shape.bevelRadius > shape.depth * 0.5f) {
        throw std::invalid_argument("MeshBuilder: an extrusion's bevel must fit in half its depth");
    }
    // The segment count matters only when there is a bevel, so a sharp extrusion may carry any
    // value.
    if (shape.bevelRadius > 0.0f) {
        RequireSegments(shape.bevelSegments, 1, "an extrusion's bevel segments");
    }
    return Extruder::Extrude(shape);
}

// Rotate and Scale work about the origin, so a part moved first will swing or spread around it.
MeshBuilder& MeshBuilder::Translate(const glm::vec3& offset) {
    for (Vertex& vertex : vertices_) {
        vertex.position += offset;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Rotate(const glm::quat& rotation) {
    // Normalized so that the rotation cannot also stretch positions and normals.
    const glm::quat unit = glm::normalize(rotation);
    for (Vertex& vertex : vertices_) {
        vertex.position = unit * vertex.position;
        vertex.normal = unit * vertex.normal;
    }
    return *this;
}

// Goes through Transform for its handling of normals and mirroring; a factor of 0 throws there.
MeshBuilder& MeshBuilder::Scale(const glm::vec3& factors) {
    return Transform(glm::scale(glm::mat4(1.0f), factors));
}

MeshBuilder& MeshBuilder::Transform(const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    const float determinant = glm::determinant(linear);
    // Tested before any vertex changes: with a determinant of 0 the matrix has no inverse for the
    // normals.
    if (!std::isfinite(determinant) || determinant == 0.0f) {
        throw std::invalid_argument("MeshBuilder: a transform that flattens the part cannot be applied");
    }
    // Normals need the inverse transpose to stay square to the surface under uneven scaling.
    // Doubling x turns the direction (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    for (Vertex& vertex : vertices_) {
        vertex.position = glm::vec3(matrix * glm::vec4(vertex.position, 1.0f));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    // A mirroring matrix, such as a scale of (-1, 1, 1), turns triangles inside out; swapping two
    // corners makes them counter-clockwise from the front again.
    if (determinant < 0.0f) {
        for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
            std::swap(indices_[i + 1], indices_[i + 2]);
        }
    }
    return *this;
}

// Overwrites the colour of all vertices so far, so parts of different colours are coloured before
// they are merged.
MeshBuilder& MeshBuilder::SetColor(const glm::vec4& color) {
    for (Vertex& vertex : vertices_) {
        vertex.color = color;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Merge(const MeshBuilder& part) {
    // Taken before the insert, while it is still the index of the part's first vertex: merged
    // after 24 vertices, the part's index 5 becomes 29.
    const auto offset = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), part.vertices_.begin(), part.vertices_.end());
    for (std::uint32_t index : part.indices_) {
        indices_.push_back(index + offset);
    }
    return *this;
}

// Keeps a triangle whole if at least one corner is strictly on the side the normal points to;
// nothing is cut at the plane. Only the sign of the dot product counts, so the normal need not
// have unit length.
MeshBuilder& MeshBuilder::DropBehind(const glm::vec3& point, const glm::vec3& normal) {
    const auto inFront = [&](std::uint32_t index) {
        return glm::dot(vertices_[index].position - point, normal) > 0.0f;
    };
    constexpr std::uint32_t UNUSED = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> newIndexOf(vertices_.size(), UNUSED);
    std::vector<Vertex> keptVertices;
    std::vector<std::uint32_t> keptIndices;
    for (std::size_t first = 0; first + 2 < indices_.size(); first += 3) {
        const std::uint32_t* corners = &indices_[first];
        if (!inFront(corners[0]) && !inFront(corners[1]) && !inFront(corners[2])) {
            continue;
        }
        for (int corner = 0; corner < 3; ++corner) {
            // A vertex is copied at its first use and shared after that: if (7, 8, 9) is kept
            // first it becomes (0, 1, 2), and a later (7, 9, 12) becomes (0, 2, 3). Vertices that
            // no kept triangle uses disappear.
            std::uint32_t& kept = newIndexOf[corners[corner]];
            if (kept == UNUSED) {
                kept = static_cast<std::uint32_t>(keptVertices.size());
                keptVertices.push_back(vertices_[corners[corner]]);
            }
            keptIndices.push_back(kept);
        }
    }
    // Replaced only after the loop, which still reads the old vertices and indices.
    vertices_ = std::move(keptVertices);
    indices_ = std::move(keptIndices);
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Indices are not checked here; the Mesh constructor throws in Build if one is out of range.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

Mesh MeshBuilder::Build() const {
    return Mesh(vertices_, indices_);
}

std::shared_ptr<Mesh> MeshBuilder::BuildShared() const {
    return std::make_shared<Mesh>(vertices_, indices_);
}

}  // namespace engine
