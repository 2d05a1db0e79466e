#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"

// Dresses a finished cake and its box in materials drawn at random when the object starts.
class CakeMaterialRandomizer final : public engine::Component {
  public:
    bool isEnabled = true;
    std::vector<std::shared_ptr<const engine::Material>> cakeMaterials;
    std::vector<std::shared_ptr<const engine::Material>> boxMainMaterials;
    // For the box's lines and its bow.
    std::vector<std::shared_ptr<const engine::Material>> boxSecondaryMaterials;
    engine::Ref<engine::MeshRenderer> cakeTopMeshRenderer;
    engine::Ref<engine::MeshRenderer> cakeBottomMeshRenderer;
    engine::Ref<engine::MeshRenderer> cakeMeshRenderer;
    engine::Ref<engine::MeshRenderer> boxMeshRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> boxLinesMeshRenderer;
    engine::Ref<engine::MeshRenderer> bowMeshRenderer;

    // The cake's parts share one drawn cake material, the box body one box material, and the lines and the
    // bow one secondary material. An empty candidate list leaves its renderers as they are.
    void Initialize();

  private:
    void Start() override;
};
