#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class GlMeshCache;
class GlTextureCache;
struct CameraView;
struct Lighting;

// What one run of batches drew.
struct MeshPassCounts {
    int drawCalls = 0;
    long long triangles = 0;
};

// Draws batches of mesh instances with the shader their material's kind asks for: one instanced draw call
// per batch.
class GlMeshPass {
  public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);

    // Sends one view's instances (all its batches') and sets the camera and light on every shader.
    void Begin(const std::vector<MeshInstance>& instances, const CameraView& view, const Lighting& lighting);
    // The GL state (blending, depth writes) is the caller's.
    MeshPassCounts Draw(const std::vector<MeshBatch>& batches);

  private:
    struct Variant {
        explicit Variant(const std::string& defines);

        GlProgram program;
        GLint viewProjection;
        GLint texture;
        GLint cameraPosition;
        GLint toLight;
        GLint keyColor;
        GLint skyColor;
        GLint groundColor;
        GLint rimColor;
        GLint rimPower;
        GLint specularStrength;
        GLint shininess;
        GLint rimStrength;
    };

    // A kind's shader twice: materials without a texture skip sampling one.
    struct KindVariants {
        explicit KindVariants(const std::string& defines);

        Variant plain;
        Variant textured;
    };

    Variant& VariantFor(const Material& material);
    std::array<Variant*, 6> AllVariants();
    void BindInstances(std::size_t firstInstance) const;

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    KindVariants lit_;
    KindVariants unlit_;
    KindVariants transparent_;
    GlStreamBuffer instances_;
};

}  // namespace engine
