/*
 * Holds what an object draws and keeps the render world informed: OnEnable adds the renderer
 * there, OnDisable removes it, and the setters here report changes through CountDrawnChange. A
 * plain mesh and a set of levels are alternatives, so setting one replaces the other.
 */
#include "engine/mesh/MeshRenderer.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

MeshRenderer& MeshRenderer::AddPart(Engine& engine, GameObject& parent, std::string name,
                                    std::shared_ptr<const Mesh> mesh,
                                    std::shared_ptr<const Material> material) {
    GameObject& part = engine.CreateGameObject(std::move(name), &parent);
    return part.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& MeshRenderer::AddPart(Engine& engine, GameObject& parent, std::string name,
                                    std::shared_ptr<const MeshLod> levels,
                                    std::shared_ptr<const Material> material, Ref<LodGroup> group) {
    // Five arguments select the plain mesh overload, so the null mesh is a placeholder until
    // SetMeshLod fills it.
    MeshRenderer& part = AddPart(engine, parent, std::move(name), nullptr, std::move(material));
    part.SetMeshLod(std::move(levels), group);
    return part;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    lod_.reset();
    lodGroup_.Reset();
    CountDrawnChange();
}

void MeshRenderer::SetMeshLod(std::shared_ptr<const MeshLod> levels, Ref<LodGroup> group) {
    // Reads the finest mesh before the next line moves `levels` away; null levels leave nothing to
    // draw.
    mesh_ = levels != nullptr ? levels->finest() : nullptr;
    lod_ = std::move(levels);
    lodGroup_ = group;
    CountDrawnChange();
}

const std::shared_ptr<const Mesh>& MeshRenderer::drawnMesh() const {
    const LodGroup* group = lod_ != nullptr ? lodGroup_.get() : nullptr;
    return group != nullptr && group->isActiveAndEnabled() ? lod_->Level(group->level()) : mesh_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<const Material> material) {
    material_ = std::move(material);
    CountDrawnChange();
}

void MeshRenderer::SetShadowRadius(float radius) {
    if (std::isfinite(radius) && radius >= 0.0f) {
        shadowRadius_ = radius;
        CountDrawnChange();
    }
}

void MeshRenderer::CountDrawnChange() {
    // Stays true after OnDisable, so changes made while switched off are counted too.
    if (known_) {
        engine().renderWorld().CountDrawnChange();
    }
}

bool MeshRenderer::hasSomethingToDraw() const {
    // Tests the full-detail mesh, whichever level drawnMesh returns.
    return isActiveAndEnabled() && mesh_ != nullptr && !mesh_->empty() && material_ != nullptr;
}

void MeshRenderer::OnEnable() {
    // Set before Add, so the flag already holds while the renderer is being added.
    known_ = true;
    engine().renderWorld().Add(*this);
}

void MeshRenderer::OnDisable() {
    engine().renderWorld().Remove(*this);
}

}  // namespace engine
