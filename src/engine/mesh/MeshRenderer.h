#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshLod.h"

namespace engine {

class Engine;
class GameObject;

// Draws a mesh with a material at its object's transform. Meshes and materials are shared: thousands of
// renderers with a few meshes and materials cost a few draw calls. It draws while it is enabled and its
// object is active; switch it off with SetEnabled(false).
class MeshRenderer final : public Component {
  public:
    static constexpr float DEFAULT_SHADOW_RADIUS = 0.5f;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material);

    // A new child object of `parent` named `name` that draws `mesh` with `material`: one part of a model.
    static MeshRenderer& AddPart(Engine& engine, GameObject& parent, std::string name,
                                 std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material);
    // The same, drawing the level of `levels` that `group` picks.
    static MeshRenderer& AddPart(Engine& engine, GameObject& parent, std::string name,
                                 std::shared_ptr<const MeshLod> levels,
                                 std::shared_ptr<const Material> material, Ref<LodGroup> group);

    // The mesh at full detail: its bounds are the object's, whatever level is drawn.
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    // Draws this mesh at every size, leaving any levels of detail.
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // Draws the level of `levels` that `group` picks (the finest while the group is gone or off): mesh() is
    // then the finest level.
    void SetMeshLod(std::shared_ptr<const MeshLod> levels, Ref<LodGroup> group);
    const std::shared_ptr<const MeshLod>& meshLod() const { return lod_; }
    // What the renderer draws now: the level its group picked for the last view, or mesh().
    const std::shared_ptr<const Mesh>& drawnMesh() const;
    const std::shared_ptr<const Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<const Material> material);

    // This renderer's own colour on top of the material's (multiplied), e.g. to flash one layer.
    const glm::vec4& tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }

    // A soft round shadow on the ground (y = 0) under the object, of this radius times the object's
    // largest horizontal scale.
    bool castsShadow() const { return castsShadow_; }
    void SetCastsShadow(bool casts) { castsShadow_ = casts; }
    float shadowRadius() const { return shadowRadius_; }
    // Negative or non-number radii are ignored.
    void SetShadowRadius(float radius);

    // Among see-through meshes, higher orders draw later, over lower ones whatever their depth; equal orders
    // draw farthest first. Solids ignore it.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Live, with a mesh that has triangles and a material.
    bool hasSomethingToDraw() const;

  private:
    void OnEnable() override;
    void OnDisable() override;
    // Tells the render world that what the renderer draws, or would draw when switched on, changed.
    void CountDrawnChange();

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const MeshLod> lod_;
    Ref<LodGroup> lodGroup_;
    std::shared_ptr<const Material> material_;
    glm::vec4 tint_{1.0f};
    bool castsShadow_ = false;
    float shadowRadius_ = DEFAULT_SHADOW_RADIUS;
    int sortingOrder_ = 0;
    // Set when it first goes live: from then on it belongs to the render world, on or off.
    bool known_ = false;
};

}  // namespace engine
