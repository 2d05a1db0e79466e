#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/RenderTypes.h"

namespace engine {

class LodGroup;
class MeshRenderer;
class ParticleSource;

// What there is to draw: the live mesh renderers, level-of-detail groups and particle sources (enabled, on an
// active object), kept as they go live and stop, so that the renderer never searches the scene; and the
// lighting, background and shadow style they are drawn with.
class RenderWorld {
  public:
    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // In the order they went live.
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<LodGroup*>& lodGroups() const { return lodGroups_; }
    const std::vector<const ParticleSource*>& particleSources() const { return particleSources_; }

    // Adding a source twice keeps one entry.
    void AddParticleSource(const ParticleSource& source);
    void RemoveParticleSource(const ParticleSource& source);

    // Goes up whenever a mesh renderer goes live or stops, or one that has been live is given another mesh,
    // material or shadow radius: while it stays the same, what is drawn changed only where transforms moved.
    std::uint64_t drawnVersion() const { return drawnVersion_; }
    void CountDrawnChange() { ++drawnVersion_; }

    RenderEnvironment& environment() { return environment_; }
    const RenderEnvironment& environment() const { return environment_; }

  private:
    friend class LodGroup;
    friend class MeshRenderer;

    void Add(MeshRenderer& renderer) {
        meshRenderers_.push_back(&renderer);
        CountDrawnChange();
    }
    void Remove(MeshRenderer& renderer);
    void Add(LodGroup& group) { lodGroups_.push_back(&group); }
    void Remove(LodGroup& group);

    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<LodGroup*> lodGroups_;
    std::vector<const ParticleSource*> particleSources_;
    RenderEnvironment environment_;
    std::uint64_t drawnVersion_ = 0;
};

}  // namespace engine
