#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/render/GpuCopyTable.h"

namespace engine {

// A mesh's GPU copy: its vertex array holds the mesh's attributes (locations 0 to 3) and has the instance
// attributes (locations 4 to 8) switched on for instanced drawing; their pointers are set per draw.
struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// One GPU copy per mesh, made when the mesh is first drawn and sent again when it has changed.
class GlMeshCache {
  public:
    static constexpr GLuint MODEL_ATTRIBUTE = 4;
    static constexpr GLuint TINT_ATTRIBUTE = 8;

    const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    void ReleaseUnused() { copies_.ReleaseUnused(); }
    std::size_t size() const { return copies_.size(); }

  private:
    static GlMesh Create();
    static void Upload(const Mesh& mesh, GlMesh& gl);
    static void Free(GlMesh& gl);

    GpuCopyTable<Mesh, GlMesh> copies_{&GlMeshCache::Free};
};

}  // namespace engine
