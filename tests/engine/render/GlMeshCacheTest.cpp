/*
 * Checks that the cache makes one GL copy per mesh, renews it after an edit and deletes it once
 * the mesh is gone. Sizes and names are asked of GL itself, so a context must stay current
 * throughout.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/mesh/MeshBuilder.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlDriverResidency.h"
#include "engine/render/GlMeshCache.h"

namespace engine {
namespace {

// Leaves the mesh's buffer bound to GL_ARRAY_BUFFER.
GLint VertexBufferBytes(const GlMesh& gl) {
    GLint bytes = 0;
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    return bytes;
}

TEST(GlMeshCacheTest, CopiesFollowTheirMeshEditsAndGoWithIt) {
    // Declared before the cache so that it outlives it: locals are destroyed in reverse order.
    OffscreenContext context(8, 8);
    testing::KeepLoadedLibrariesResident();
    GlMeshCache cache;
    std::shared_ptr<Mesh> mesh = MeshBuilder::Box({}).BuildShared();

    const GlMesh first = cache.Get(mesh);
    // A box has six faces of two triangles, 36 indices, and four vertices of its own per face, 24
    // in all.
    EXPECT_EQ(first.indexCount, 36);
    EXPECT_EQ(VertexBufferBytes(first), static_cast<GLint>(24 * sizeof(Vertex)));
    EXPECT_EQ(cache.Get(mesh).vertexArray, first.vertexArray) << "one copy per mesh";

    const MeshBuilder sphere = MeshBuilder::Sphere({.segments = 8, .rings = 4});
    mesh->SetGeometry(sphere.vertices(), sphere.indices());
    const GlMesh edited = cache.Get(mesh);
    EXPECT_EQ(edited.indexCount, static_cast<GLsizei>(sphere.indices().size()));
    EXPECT_EQ(VertexBufferBytes(edited), static_cast<GLint>(sphere.vertices().size() * sizeof(Vertex)));

    cache.ReleaseUnused();
    EXPECT_EQ(cache.size(), 1u) << "its mesh still lives";
    // The test gives up its pointer here; the cache must not keep the mesh alive itself, or the
    // copy would stay.
    mesh.reset();
    cache.ReleaseUnused();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(glIsVertexArray(first.vertexArray), GL_FALSE);
    EXPECT_EQ(glIsBuffer(first.vertexBuffer), GL_FALSE);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine
