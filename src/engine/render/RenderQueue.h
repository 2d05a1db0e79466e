#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/particles/ParticleSource.h"
#include "engine/render/RendererTypes.h"

namespace engine {

class MeshRenderer;
class RenderWorld;
struct BlobShadowStyle;
struct CameraView;

// One renderer's share of an instanced draw, as the vertex shader reads it.
struct MeshInstance {
    glm::mat4 model{1.0f};
    // The renderer's tint times its material's colour.
    glm::vec4 tint{1.0f};
};

// A run of instances drawn with one call.
struct MeshBatch {
    std::shared_ptr<const Mesh> mesh;
    // The material of the batch's first renderer: its shading stands for all of theirs, which is the same
    // but for the colour, and that each instance carries.
    std::shared_ptr<const Material> material;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};

// A soft shadow on the ground: centre x and z, radius, and how dark its middle is.
struct ShadowInstance {
    float x = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
    float strength = 0.0f;
};

// What one camera draws this frame, sorted for drawing: solid renderers grouped by mesh and shading, see-
// through ones farthest first, the shadows and the particles. Renderers outside the view are left out.
// Shading is all of a material but its colour (kind, texture, highlight, rim): materials that differ only in
// colour share batches, so that cake layers of every colour are drawn in one call and nearest first.
// Renderers with levels of detail draw the level their group picks for this view (see LodGroup).
class RenderQueue {
  public:
    void Build(const RenderWorld& world, const CameraView& view, DetailChoice detail = DetailChoice::Frame);

    // The solid batches' instances first, then the see-through ones'; batches index into it.
    const std::vector<MeshInstance>& instances() const { return instances_; }
    // One per distinct mesh and shading, nearest first so that the depth test spares the shading of what
    // they hide: the batches by their nearest instance (ties in the order the pairs were first met), each
    // batch's instances nearest first.
    const std::vector<MeshBatch>& opaqueBatches() const { return opaqueBatches_; }
    // Farthest first; neighbours with the same mesh and shading share a batch.
    const std::vector<MeshBatch>& transparentBatches() const { return transparentBatches_; }
    const std::vector<ShadowInstance>& shadows() const { return shadows_; }
    // Farthest first.
    const std::vector<ParticleQuad>& particles() const { return particles_; }

  private:
    // A mesh and what a shader takes from a material besides its colour.
    struct PairKey {
        const Mesh* mesh;
        MaterialKind kind;
        const Image* texture;
        float specularStrength;
        float shininess;
        float rimStrength;

        static PairKey Of(const Mesh& mesh, const Material& material);
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& key) const;
    };
    // A solid mesh and shading in view, and the view depth of its nearest instance.
    struct SolidPair {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        float nearestDepth;
    };
    struct PendingOpaque {
        // Index into pairs_.
        std::size_t pair;
        float viewDepth;
        // Its place among the solids met, which settles ties.
        std::size_t order;
        MeshInstance instance;
    };
    struct PendingTransparent {
        float viewDepth;
        const MeshRenderer* renderer;
        MeshInstance instance;
    };

    void AddShadow(const glm::vec3& center, const glm::mat4& model, float radius,
                   const BlobShadowStyle& style);
    static void ChooseLevels(const RenderWorld& world, const CameraView& view, DetailChoice detail);
    void LayOutOpaque();
    void LayOutTransparent();
    void CollectParticles(const RenderWorld& world, const CameraView& view);

    // The view volume's six planes, normals pointing in.
    std::array<glm::vec4, 6> frustum_{};
    std::vector<MeshInstance> instances_;
    std::vector<MeshBatch> opaqueBatches_;
    std::vector<MeshBatch> transparentBatches_;
    std::vector<ShadowInstance> shadows_;
    std::vector<ParticleQuad> particles_;

    // In the order first met.
    std::vector<SolidPair> pairs_;
    std::unordered_map<PairKey, std::size_t, PairHash> pairIndex_;
    std::vector<PendingOpaque> pendingOpaque_;
    std::vector<PendingTransparent> pendingTransparent_;
    std::vector<std::pair<float, ParticleQuad>> particlesByDepth_;
};

}  // namespace engine
