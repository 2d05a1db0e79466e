/*
 * Turns the world, as one camera sees it, into flat lists ready for instanced drawing. Build
 * empties the lists, picks detail levels, then walks the mesh renderers once: it collects shadows,
 * culls against the frustum and sorts the survivors into opaque and transparent work. The layout
 * steps then order that work and append to one shared instance array, in which each batch is a
 * contiguous run given by its first index and count. Particles are gathered last into a
 * depth-ordered list of their own.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/CameraView.h"

namespace engine {
namespace {

using Frustum = std::array<glm::vec4, 6>;

// A point is inside when -w <= x <= w in clip space, and likewise for y and z, so each plane is
// the fourth matrix row plus or minus another row. glm stores columns, hence the swapped indices
// when a row is read.
Frustum FrustumPlanes(const glm::mat4& viewProjection) {
    const auto row = [&](int i) {
        return glm::vec4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                         viewProjection[3][i]);
    };
    Frustum planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                   row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // With a unit normal, the dot product in SphereInView is a distance in world units and can be
    // compared with a radius.
    for (glm::vec4& plane : planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) {
            plane /= length;
        }
    }
    return planes;
}

// A sphere is rejected only when it lies wholly behind one plane. One near a corner of the frustum
// may pass though it is out of sight, which costs a draw but never drops a visible object.
bool SphereInView(const Frustum& planes, const glm::vec3& center, float radius) {
    return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), center) + plane.w >= -radius;
    });
}

// Under uneven scale a sphere becomes an ellipsoid; its longest axis gives a sphere that still
// encloses it. Scales of 1, 3 and 2 give 3.
float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

float ViewDepth(const CameraView& view, const glm::vec3& world) {
    return (view.view * glm::vec4(world, 1.0f)).z;
}

}  // namespace

// Holds what must be equal for two objects to share a batch. The material's colour is left out,
// because Build multiplies it into each instance's tint.
RenderQueue::PairKey RenderQueue::PairKey::Of(const Mesh& mesh, const Material& material) {
    return {&mesh,
            material.kind(),
            material.texture().get(),
            material.specularStrength(),
            material.shininess(),
            material.rimStrength()};
}

std::size_t RenderQueue::PairHash::operator()(const PairKey& key) const {
    std::size_t hash = std::hash<const Mesh*>{}(key.mesh);
    // Each step depends on the hash so far, so equal values in different fields do not cancel out.
    const auto mix = [&hash](std::size_t part) {
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<int>{}(static_cast<int>(key.kind)));
    mix(std::hash<const Image*>{}(key.texture));
    for (const float value : {key.specularStrength, key.shininess, key.rimStrength}) {
        mix(std::hash<float>{}(value));
    }
    return hash;
}

void RenderQueue::ChooseLevels(const RenderWorld& world, const CameraView& view, DetailChoice detail) {
    for (LodGroup* group : world.lodGroups()) {
        // An infinite pixel radius stands for the closest possible view, so no size has to be
        // measured.
        if (detail == DetailChoice::Full) {
            group->Choose(std::numeric_limits<float>::infinity(), false);
            continue;
        }
        const glm::mat4 model = group->transform().localToWorldMatrix();
        const glm::vec3 center(model * glm::vec4(group->sphereCenter(), 1.0f));
        group->Choose(view.PixelRadius(center, group->sphereRadius() * LargestScale(model)),
                      detail == DetailChoice::Frame);
    }
}

void RenderQueue::Build(const RenderWorld& world, const CameraView& view, DetailChoice detail) {
    instances_.clear();
    opaqueBatches_.clear();
    transparentBatches_.clear();
    shadows_.clear();
    pairs_.clear();
    pairIndex_.clear();
    pendingOpaque_.clear();
    pendingTransparent_.clear();

    // Set before the loop, since both AddShadow and the mesh culling test against it.
    frustum_ = FrustumPlanes(view.viewProjection);
    ChooseLevels(world, view, detail);
    for (const MeshRenderer* renderer : world.meshRenderers()) {
        if (!renderer->hasSomethingToDraw() || !view.cullingMask.Contains(renderer->gameObject().layer())) {
            continue;
        }
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const std::shared_ptr<const Mesh>& drawn = renderer->drawnMesh();
        const Mesh& mesh = *drawn;
        const Material& material = *renderer->material();
        const glm::vec3 center(model * glm::vec4(mesh.bounds().center(), 1.0f));
        // Comes before the mesh is culled: an object above the picture can still have its shadow
        // in view on the ground.
        if (renderer->castsShadow()) {
            AddShadow(center, model, renderer->shadowRadius(), world.environment().shadows);
        }
        if (!SphereInView(frustum_, center, glm::length(mesh.bounds().extents()) * LargestScale(model))) {
            continue;
        }
        const MeshInstance instance{model, renderer->tint() * material.color()};
        const float depth = ViewDepth(view, center);
        if (material.kind() == MaterialKind::Transparent) {
            pendingTransparent_.push_back({depth, renderer, instance});
            continue;
        }
        // The index pairs_.size() is stored only if the key is new; otherwise the entry found
        // leads to the existing pair.
        const auto [entry, added] = pairIndex_.try_emplace(PairKey::Of(mesh, material), pairs_.size());
        if (added) {
            pairs_.push_back({drawn, renderer->material(), depth});
        }
        // View space looks down -Z: the nearest has the greatest depth.
        pairs_[entry->second].nearestDepth = std::max(pairs_[entry->second].nearestDepth, depth);
        pendingOpaque_.push_back({entry->second, depth, pendingOpaque_.size(), instance});
    }
    LayOutOpaque();
    LayOutTransparent();
    CollectParticles(world, view);
}

void RenderQueue::AddShadow(const glm::vec3& center, const glm::mat4& model, float radius,
                            const BlobShadowStyle& style) {
    const float height = std::max(center.y, 0.0f);
    const float fade =
        style.fadeHeight > 0.0f ? 1.0f - std::clamp(height / style.fadeHeight, 0.0f, 1.0f) : 1.0f;
    const float strength = style.opacity * fade;
    const float scaled =
        radius * std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    if (strength <= 0.0f || scaled <= 0.0f) {
        return;
    }
    // Tested where the shadow falls, at height 0, not where the object is.
    if (!SphereInView(frustum_, {center.x, 0.0f, center.z}, scaled)) {
        return;
    }
    shadows_.push_back({center.x, center.z, scaled, strength});
}

// Pairs go nearest first, and so do the instances within a pair, so that near surfaces fill the
// depth buffer and hidden pixels behind them can be rejected early. Two pairs with the same
// nearest depth are split by index; otherwise their instances could interleave and break the
// batches apart. The order field settles the remaining ties, as std::sort is not stable.
void RenderQueue::LayOutOpaque() {
    std::sort(pendingOpaque_.begin(), pendingOpaque_.end(),
              [this](const PendingOpaque& a, const PendingOpaque& b) {
                  if (a.pair != b.pair) {
                      const float nearestA = pairs_[a.pair].nearestDepth;
                      const float nearestB = pairs_[b.pair].nearestDepth;
                      return nearestA != nearestB ? nearestA > nearestB : a.pair < b.pair;
                  }
                  return a.viewDepth != b.viewDepth ? a.viewDepth > b.viewDepth : a.order < b.order;
              });
    // One past the last pair matches none, so the first instance opens a batch.
    std::size_t batchPair = pairs_.size();
    for (const PendingOpaque& pending : pendingOpaque_) {
        if (pending.pair != batchPair) {
            batchPair = pending.pair;
            const SolidPair& pair = pairs_[batchPair];
            opaqueBatches_.push_back({pair.mesh, pair.material, instances_.size(), 0});
        }
        ++opaqueBatches_.back().instanceCount;
        instances_.push_back(pending.instance);
    }
}

void RenderQueue::LayOutTransparent() {
    // Sorting order first; then, as view space looks down -Z, the most negative depth (the farthest) first.
    std::stable_sort(pendingTransparent_.begin(), pendingTransparent_.end(),
                     [](const PendingTransparent& a, const PendingTransparent& b) {
                         const int orderA = a.renderer->sortingOrder();
                         const int orderB = b.renderer->sortingOrder();
                         return orderA != orderB ? orderA < orderB : a.viewDepth < b.viewDepth;
                     });
    for (const PendingTransparent& pending : pendingTransparent_) {
        const MeshRenderer& renderer = *pending.renderer;
        // Only neighbours are merged, since the blending order must hold: a sorted run A, A, B, A
        // becomes three batches, not two.
        if (transparentBatches_.empty() ||
            !(PairKey::Of(*transparentBatches_.back().mesh, *transparentBatches_.back().material) ==
              PairKey::Of(*renderer.drawnMesh(), *renderer.material()))) {
            transparentBatches_.push_back({renderer.drawnMesh(), renderer.material(), instances_.size(), 0});
        }
        ++transparentBatches_.back().instanceCount;
        instances_.push_back(pending.instance);
    }
}

void RenderQueue::CollectParticles(const RenderWorld& world, const CameraView& view) {
    particles_.clear();
    for (const ParticleSource* source : world.particleSources()) {
        source->AppendParticleQuads(particles_);
    }
    // Depth is worked out once per particle and kept beside it, not recomputed in every
    // comparison. Ascending order puts the farthest first, -9 before -2, and the stable sort keeps
    // equal depths in the order their sources added them.
    particlesByDepth_.clear();
    for (const ParticleQuad& particle : particles_) {
        particlesByDepth_.emplace_back(ViewDepth(view, particle.position), particle);
    }
    std::stable_sort(particlesByDepth_.begin(), particlesByDepth_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Both lists have the same length here, so the sorted particles overwrite the unsorted ones in
    // place.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i] = particlesByDepth_[i].second;
    }
}

}  // namespace engine
