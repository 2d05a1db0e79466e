/*
 * Walks the hierarchy below the chain to list the renderers of its links, which BlinkChain later
 * gives the blink material, skipping those that are gone by then.
 */
#include "board/ChainMaterialChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ChainMaterialChanger::FindMeshRenderersInChildren(engine::Transform& parentTransform,
                                                       std::string_view childObjectName) {
    meshRenderers.clear();
    std::vector<engine::Transform*> pending{&parentTransform};
    while (!pending.empty()) {
        engine::Transform* current = pending.back();
        pending.pop_back();
        const std::string& name = current->gameObject().name();
        if (name == childObjectName || name == CHAIN_LINK_TURNED_NAME) {
            if (auto* renderer = current->gameObject().GetComponent<engine::MeshRenderer>()) {
                meshRenderers.emplace_back(renderer);
            }
        }
        // The last entry is taken first, so children go in reversed: for A and B, B is pushed
        // before A, and A with all its descendants is visited before B.
        const auto& children = current->children();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void ChainMaterialChanger::Validate() {
    FindMeshRenderersInChildren(transform(), CHAIN_LINK_NAME);
}

void ChainMaterialChanger::BlinkChain() {
    for (const auto& renderer : meshRenderers) {
        if (engine::MeshRenderer* live = renderer.get()) {
            live->SetMaterial(blinkMaterial);
        }
    }
}
