/*
 * Drives the look of one lock: which size shows, what material its parts take, where a key lands
 * and which animations fire. The size value is the index into the per-size lists, and a size
 * without an entry is skipped rather than treated as an error. StackLayer sets size and colour
 * when a level is laid out, then asks for the landing point and fires the animations during play.
 */
#include "board/LockController.h"

#include <cstddef>

#include "board/ChainMaterialChanger.h"
#include "engine/scene/SetActiveIfAlive.h"

namespace {

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need a single test. Negative values are refused before the cast, which would turn them into huge
// indexes.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& entries, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(index)].get();
}

void SetMaterials(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
                  const std::shared_ptr<const engine::Material>& material) {
    for (const auto& renderer : renderers) {
        if (engine::MeshRenderer* live = renderer.get()) {
            live->SetMaterial(material);
        }
    }
}

void FireTrigger(const std::vector<engine::Ref<engine::Animator>>& animators, std::string_view trigger) {
    for (const auto& animator : animators) {
        if (engine::Animator* live = animator.get()) {
            live->SetTrigger(trigger);
        }
    }
}

}  // namespace

void LockController::ActivateLockBySize(int id) {
    for (const auto& size : lockSizeTypes) {
        engine::SetActiveIfAlive(size, false);
    }
    if (engine::GameObject* size = Entry(lockSizeTypes, id)) {
        size->SetActive(true);
    }
    if (engine::GameObject* parts = Entry(lockSizeObjects, id)) {
        parts->SetActive(true);
    }
}

void LockController::SetLockColor(const StackLayerSettingsSO& settings) {
    SetMaterials(lockMeshRenderers, settings.lockMaterial);
}

void LockController::SetKeyColor(const StackLayerSettingsSO& settings) {
    SetMaterials(keyMeshRenderers, settings.lockMaterial);
}

engine::GameObject* LockController::GetPointToMove(LockType lockType) const {
    switch (lockType) {
        case LockType::TwoLayers:
        case LockType::TreeLayers:
        case LockType::FourLayers:
            return Entry(pointsToMove, static_cast<int>(lockType));
    }
    return nullptr;
}

void LockController::AnimateKey() {
    FireTrigger(lockAnimators, Unlock);
}

void LockController::AnimateChain() {
    FireTrigger(chainAnimators, Disappear);
}

void LockController::Validate() {
    // Emptied first, so a second refresh does not list the same chain twice.
    chainMaterialChangers.clear();
    for (ChainMaterialChanger* chain : gameObject().GetComponentsInChildren<ChainMaterialChanger>(true)) {
        chainMaterialChangers.emplace_back(chain);
    }
}
