#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"

// The lobby customer's face: a face mesh whose material shows one expression or the other.
class CustomerFaceAnimations final : public engine::Component {
  public:
    engine::Ref<engine::MeshRenderer> faceMeshRenderer;
    std::shared_ptr<const engine::Material> normalMaterial;
    std::shared_ptr<const engine::Material> happyMaterial;

    void MakeNormalFace();
    void MakeHappyFace();

  private:
    void ShowFace(const std::shared_ptr<const engine::Material>& face);
};
