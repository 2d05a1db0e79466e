/*
 * Keeps lists of plain pointers to what is drawn, owning none of it, so an object must be removed
 * before it dies. Removal keeps the order of the rest.
 */
#include "engine/graphics/RenderWorld.h"

#include <algorithm>

namespace engine {

void RenderWorld::AddParticleSource(const ParticleSource& source) {
    if (std::find(particleSources_.begin(), particleSources_.end(), &source) == particleSources_.end()) {
        particleSources_.push_back(&source);
    }
}

void RenderWorld::RemoveParticleSource(const ParticleSource& source) {
    std::erase(particleSources_, &source);
}

void RenderWorld::Remove(MeshRenderer& renderer) {
    std::erase(meshRenderers_, &renderer);
    // Counts even if the renderer was not listed.
    CountDrawnChange();
}

void RenderWorld::Remove(LodGroup& group) {
    std::erase(lodGroups_, &group);
}

}  // namespace engine
