#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/mesh/Material.h"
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

// Draws batches of mesh instances with the shader their material asks for: one instanced draw call per
// batch. Lighting is worked out per vertex, but for highlights too tight for that, which are per pixel.
class GlMeshPass {
  public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);

    // The defines of the mesh shader's variant that draws `material` (see GlProgram).
    static std::string ShaderDefines(const Material& material);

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

    // One program for each material kind, with and without a texture, and for lit kinds with the highlight
    // per vertex or per pixel; unlit ones have no highlight.
    static constexpr std::size_t VARIANT_COUNT = 12;
    static std::size_t VariantIndex(MaterialKind kind, bool textured, bool pixelHighlight);
    static std::string Defines(MaterialKind kind, bool textured, bool pixelHighlight);
    static bool PixelHighlight(const Material& material);

    Variant& VariantFor(const Material& material);
    void BindInstances(std::size_t firstInstance) const;

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    std::array<std::unique_ptr<Variant>, VARIANT_COUNT> variants_;
    GlStreamBuffer instances_;
};

}  // namespace engine
