#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/StackLayerSettingsSO.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"
#include "rules/BoardTypes.h"

class ChainMaterialChanger;

// The look of one lock on a layer: a padlock with its chains in three sizes, one per LockType (arrays below
// are indexed by the size's value), the places a flying key lands on, and the padlock and chain animators.
class LockController final : public engine::Component {
  public:
    // The animator triggers of the padlocks and of the chains.
    static constexpr std::string_view Unlock = "Unlock";
    static constexpr std::string_view Disappear = "Disappear";

    // The lock visual of each size.
    std::vector<engine::Ref<engine::GameObject>> lockSizeTypes;
    // Not read by the game.
    std::vector<engine::Ref<engine::GameObject>> lockSizePositions;
    // Further parts shown with each size.
    std::vector<engine::Ref<engine::GameObject>> lockSizeObjects;
    // The padlock bodies.
    std::vector<engine::Ref<engine::MeshRenderer>> lockMeshRenderers;
    // The key-coloured parts of the lock.
    std::vector<engine::Ref<engine::MeshRenderer>> keyMeshRenderers;
    // Where a flying key lands for each size, with the rotation it takes on.
    std::vector<engine::Ref<engine::GameObject>> pointsToMove;
    std::vector<engine::Ref<engine::Animator>> chainAnimators;
    std::vector<engine::Ref<engine::Animator>> lockAnimators;
    // Every chain below the lock, inactive ones included (Validate).
    std::vector<engine::Ref<ChainMaterialChanger>> chainMaterialChangers;

    // Hides every size, then shows size `id` with its further parts. The further parts of other sizes are
    // left as they are.
    void ActivateLockBySize(int id);
    void SetLockColor(const StackLayerSettingsSO& settings);
    // The key-coloured parts take the lock's material too, so lock and key drawn on it match.
    void SetKeyColor(const StackLayerSettingsSO& settings);
    // The landing point of a key for the given size; null for a value outside the three sizes.
    engine::GameObject* GetPointToMove(LockType lockType) const;
    // The padlocks open.
    void AnimateKey();
    // The chains fall away.
    void AnimateChain();

    // Authoring refresh: collects the chains below the lock.
    void Validate();
};
