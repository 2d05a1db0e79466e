#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/RenderTypes.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlBackgroundPass.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowPass.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderQueue.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

// A frame of the meshes an engine's renderer drew last, drawn again the plainest way, with no engine: the
// meshes (at the level of detail drawn) in one vertex and one index buffer, and one draw call for each mesh
// drawn, in the renderer's order, with the renderer's own mesh shader, its model matrix and colour set as
// the instance attributes' constant values. The background and the blob shadows go before and after by the
// renderer's own passes, into a multisampled target of the same size, resolved onto the screen, so that the
// frame fills what the renderer's does but for the UI.
class BareMeshFrame {
  public:
    BareMeshFrame(const engine::Engine& engine, const engine::Camera& camera, int width, int height,
                  int msaaSamples);
    ~BareMeshFrame();
    BareMeshFrame(const BareMeshFrame&) = delete;
    BareMeshFrame& operator=(const BareMeshFrame&) = delete;

    // Draws the frame onto the screen; the GPU may still be at it on return.
    void Draw();

    const engine::RenderStats& stats() const { return stats_; }

  private:
    struct Program {
        explicit Program(const std::string& defines);

        engine::GlProgram program;
        GLint specularStrength;
        GLint shininess;
        GLint rimStrength;
    };
    struct MeshDraw {
        Program* program;
        std::shared_ptr<const engine::Material> material;
        GLuint texture;
        GLsizei indexCount;
        // Bytes into the index buffer.
        std::size_t firstIndex;
        glm::mat4 model;
        glm::vec4 tint;
    };

    // Copies every batch's mesh into the buffers, once each, and lists one draw per instance.
    void AddDraws(const engine::RenderQueue& queue, const std::vector<engine::MeshBatch>& batches,
                  std::vector<MeshDraw>& draws);
    Program& ProgramFor(const engine::Material& material, const engine::Lighting& lighting);
    void DrawMeshes(const std::vector<MeshDraw>& draws);

    engine::CameraView view_;
    engine::BackgroundGradient background_;
    engine::BlobShadowStyle shadowStyle_;
    std::vector<engine::ShadowInstance> shadows_;
    int width_;
    int height_;
    GLuint screen_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    engine::GlFramebuffer target_;
    engine::GlTextureCache textures_;
    engine::GlBackgroundPass backgroundPass_;
    engine::GlShadowPass shadowPass_;
    std::map<std::string, std::unique_ptr<Program>> programs_;
    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Where each mesh's indices start in the index buffer.
    std::map<const engine::Mesh*, std::size_t> firstIndexOf_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    engine::RenderStats stats_;
};
