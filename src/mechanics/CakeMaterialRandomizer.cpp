/*
 * Draws one material for the cake, one for the box body and one for the ribbons and bow, and puts
 * them on the renderers it was given. Start does this once if enabled; calling Initialize again
 * draws a new look.
 */
#include "mechanics/CakeMaterialRandomizer.h"

#include "engine/core/Engine.h"

namespace {

using Materials = std::vector<std::shared_ptr<const engine::Material>>;

// A uniformly drawn entry; null for an empty list.
std::shared_ptr<const engine::Material> Draw(engine::Random& random, const Materials& candidates) {
    if (candidates.empty()) {
        return nullptr;
    }
    // The result is used as an index, so the upper bound must be exclusive: five candidates give 0
    // to 4.
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void Dress(const engine::Ref<engine::MeshRenderer>& renderer,
           const std::shared_ptr<const engine::Material>& material) {
    // A missing renderer or a null draw leaves the present material in place.
    if (engine::MeshRenderer* live = renderer.get(); live != nullptr && material != nullptr) {
        live->SetMaterial(material);
    }
}

}  // namespace

void CakeMaterialRandomizer::Start() {
    if (isEnabled) {
        Initialize();
    }
}

void CakeMaterialRandomizer::Initialize() {
    engine::Random& random = engine().random();
    const auto cake = Draw(random, cakeMaterials);
    Dress(cakeTopMeshRenderer, cake);
    Dress(cakeBottomMeshRenderer, cake);
    Dress(cakeMeshRenderer, cake);
    Dress(boxMeshRenderer, Draw(random, boxMainMaterials));
    const auto secondary = Draw(random, boxSecondaryMaterials);
    for (const auto& line : boxLinesMeshRenderer) {
        Dress(line, secondary);
    }
    Dress(bowMeshRenderer, secondary);
}
