#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"

namespace engine {
class Transform;
}

// The chain of a lock: the renderers of its links, and the material they flash to.
class ChainMaterialChanger final : public engine::Component {
  public:
    // Link objects carry one of these names.
    static constexpr std::string_view CHAIN_LINK_NAME = "ChainLink";
    static constexpr std::string_view CHAIN_LINK_TURNED_NAME = "ChainLink_90";

    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::shared_ptr<const engine::Material> blinkMaterial;

    // Collects, in hierarchy order from `parentTransform` itself down (inactive objects included), the
    // renderers of the objects named `childObjectName` or CHAIN_LINK_TURNED_NAME.
    void FindMeshRenderersInChildren(engine::Transform& parentTransform, std::string_view childObjectName);
    // Authoring refresh: collects the links below this chain.
    void Validate();
    // Every link takes the blink material.
    void BlinkChain();
};
