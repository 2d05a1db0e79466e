/*
 * Keeps a GL copy of each mesh it is asked for and refreshes it when the mesh's version changes.
 * Create lays out the vertex array once, and Upload fills the buffers behind it as often as
 * needed.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>

namespace engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto* entry = copies_.Find(mesh);
    if (entry == nullptr) {
        entry = &copies_.Add(mesh, Create(), mesh->version());
        // Add has already recorded the current version, so only the data is still to be sent.
        Upload(*mesh, entry->copy);
    } else if (entry->version != mesh->version()) {
        // A copy made at version 3 of a mesh now at 4 is sent again once; later calls find the
        // versions equal.
        Upload(*mesh, entry->copy);
        entry->version = mesh->version();
    }
    return entry->copy;
}

GlMesh GlMeshCache::Create() {
    GlMesh gl;
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    // The vertex array stores this index buffer binding, so Upload gets it back by binding the
    // array alone. The GL_ARRAY_BUFFER binding is not stored, and Upload binds it itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
    // Per-instance attributes: enabled here and stepped once per instance, but given no buffer or
    // offsets in this method.
    for (GLuint attribute = MODEL_ATTRIBUTE; attribute <= TINT_ATTRIBUTE; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    return gl;
}

// glBufferData replaces the storage under the same buffer names, so a mesh may grow or shrink
// without the attributes being set again.
void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gl) {
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.indices().size());
}

void GlMeshCache::Free(GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
    gl = {};
}

}  // namespace engine
