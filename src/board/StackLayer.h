#pragma once

#include <cstdint>
#include <vector>

#include "board/StackLayerSettingsSO.h"
#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/mesh/MeshRenderer.h"
#include "rules/BoardTypes.h"
#include "rules/RulesEvents.h"
#include "rules/RulesTypes.h"

namespace engine {
class Animator;
}

class LayerPlate;
class LockController;
class BeeController;
class BeeNumberController;
class DigitText;
class StackLayerParticles;
class StackLayerAnimatorController;

// One cake layer on the board. Layers exist in the level scene from the start; play never creates one and a
// merge destroys them. Everything here is stored with the scene; the plate keeps the place fields right.
class StackLayer final : public engine::Component {
  public:
    using ColorType = ::ColorType;

    // How far MoveDown lowers a layer: the two layers a merge removes.
    static constexpr float MOVE_DOWN_DISTANCE = 2.0f * CAKE_LAYER_HEIGHT;
    static constexpr double MOVE_DOWN_DURATION = 0.2;
    static constexpr double CANT_MOVE_SIGN_SECONDS = 1.0;
    // A key's flight to a lock: up in front of the camera, a turn and a quarter, into the lock; each leg
    // this long.
    static constexpr double KEY_FLIGHT_LEG_SECONDS = 0.3;
    static constexpr float KEY_SPIN_DEGREES = -450.0f;
    static constexpr float KEY_SHOWN_SCALE = 2.0f;
    // From a key's landing to its chains falling away.
    static constexpr double CHAIN_DELAY = 0.3;
    // Each bee of a freed layer leaves after a delay drawn from this range, on unscaled time.
    static constexpr float BEE_LEAVE_MIN_DELAY = 0.1f;
    static constexpr float BEE_LEAVE_MAX_DELAY = 0.5f;

    // The plate the layer was last added to; removal from a plate does not clear it.
    engine::Ref<LayerPlate> currentStackPosition;
    // 1-based place in that plate's stack: 1 is the bottom layer.
    std::int32_t currentStackOrder = 0;
    // The colour value + 1, 1 to 13: two layers are alike exactly when their identifiers are equal.
    std::int32_t layerID = 0;
    // Optional label that shows the identifier, an authoring aid.
    engine::Ref<DigitText> layerIDText;
    // The colour art in ColorType order: the asset of identifier i is at index i - 1.
    StackLayerSettingsSet stackLayerSettings;
    // The layer of its lock group that shows the lock objects.
    bool isMainLock = false;
    StackLayerType stackLayerType = StackLayerType::Default;
    // Size of the first lock.
    LockType lockType = LockType::TwoLayers;
    // Size of the second lock of a double-locked layer.
    LockType lockTypeSecondary = LockType::TwoLayers;
    ColorType stackLayerColorType = ColorType::Black;
    StackLayerUpgrade stackLayerUpgrade = StackLayerUpgrade::Default;
    // Shown only on a candy layer.
    engine::Ref<engine::GameObject> stackLayerCandies;
    ColorType lockColor1 = ColorType::Black;
    ColorType lockColor2 = ColorType::Black;
    engine::Ref<LockController> lockWrapper1;
    engine::Ref<LockController> lockWrapper2;
    // What a key's keyID must be to open the first / second lock.
    std::int32_t lockID_1 = 0;
    std::int32_t lockID_2 = 0;
    // Locks still closed.
    std::int32_t lockAmount = 0;
    std::vector<engine::Ref<BeeController>> beeControllers;
    // Holders of the bee art.
    std::vector<engine::Ref<engine::GameObject>> beeWrappers;
    bool showBeeNumber = false;
    // Finished-cake checks still needed before the bees leave.
    std::int32_t beeNumber = 0;
    engine::Ref<BeeNumberController> beeNumberControllerController;
    bool hasKey = false;
    ColorType keyColor = ColorType::Black;
    engine::Ref<engine::GameObject> keyWrapper;
    engine::Ref<engine::MeshRenderer> keyMeshRenderer;
    std::int32_t keyID = 0;
    // Highlight shown while the layer is lifted.
    engine::Ref<engine::GameObject> stackLayerOutline;
    // The other layers of the same lock group on the same plate, bottom first.
    std::vector<engine::Ref<StackLayer>> lockConnectedLayers;
    // The tap target.
    engine::Ref<engine::Collider> layerCollider;
    // Set by the scene only.
    bool isWiggle = false;
    // Whether a tap may lift the layer; the plate keeps it.
    bool canBePicked = true;
    engine::Ref<StackLayerParticles> stackLayerParticles;
    engine::Ref<StackLayerAnimatorController> stackLayerAnimatorController;
    // Holder of the can't-move sign and its outline.
    engine::Ref<engine::GameObject> lockedObjectWrapper;
    engine::Ref<engine::GameObject> lockedObjectOutline;
    // The can't-move sign.
    engine::Ref<engine::GameObject> lockedObject;
    // Set by the scene only.
    engine::Ref<engine::Animator> lockedAnimator;
    // The layer belongs to a finished cake: taps on it are ignored.
    bool isFinishedStack = false;
    // A MoveDown tween is running.
    bool isMoving = false;

    // Identifier and colour.

    // Stores the colour's identifier in layerID and returns it; throws std::out_of_range for a value outside
    // the 13 colours.
    std::int32_t UpdateLayerIDByColor(ColorType newColorType);
    // Throws std::out_of_range "No ColorType defined for ID: N" outside 1..13.
    static ColorType GetColorTypeByID(std::int32_t id);
    // Stores the identifier, takes its colour, shows it on the label and dresses the layer in that colour's
    // art.
    void SetLayerID(std::int32_t newID);
    void SetLayerColorType(ColorType layerColorType);
    // Shows the identifier on the label, when the layer has one.
    void UpdateLayerIDText(std::int32_t ID);
    std::int32_t GetLayerID() const { return layerID; }

    // Place, kind and state.

    void SetStackOrder(std::int32_t newOrder) { currentStackOrder = newOrder; }
    std::int32_t GetStackOrder() const { return currentStackOrder; }
    void SetStackPosition(LayerPlate* newStackPosition);
    // Null when the layer stands on no plate, or its plate is gone.
    LayerPlate* GetStackPosition() const;
    // Still flying in or bouncing onto its plate, or closing up after a merge: that motion carries the layer
    // on to its resting place, so it cannot be lifted until it is over.
    bool IsSettling() const;
    StackLayerType GetStackType() const { return stackLayerType; }
    bool IsLocked() const { return stackLayerType == StackLayerType::Locked; }
    bool IsDoubleLocked() const { return stackLayerType == StackLayerType::DoubleLocked; }
    bool IsKeyed() const { return hasKey; }
    std::int32_t GetKeyID() const { return keyID; }
    const std::vector<engine::Ref<StackLayer>>& GetConnectedLayers() const { return lockConnectedLayers; }
    StackLayerUpgrade GetStackLayerUpgrade() const { return stackLayerUpgrade; }
    void CanBePicked(bool status) { canBePicked = status; }
    bool CanBePicked() const { return canBePicked; }
    void SetIsFinishedStackStatus(bool status) { isFinishedStack = status; }
    bool GetIsFinishStackStatus() const { return isFinishedStack; }
    bool IsWiggle() const { return isWiggle; }
    // The layer as the rules core plays it, under the id given.
    rules::Layer RulesLayer(std::int32_t id) const;

    // Board visuals and colliders.

    // Lowers the layer by MOVE_DOWN_DISTANCE over MOVE_DOWN_DURATION; ignored while a lowering runs.
    void MoveDown();
    void ChangeCakeOutlineStatus(bool status);
    // Shows the can't-move sign with its holder and outline; the sign goes CANT_MOVE_SIGN_SECONDS later,
    // the holder and outline stay until DisableLockedOutline.
    void ShowCantMoveVisuals();
    void DisableLockedVisuals();
    void DisableLockedOutline();
    void DisableCollider();
    void EnableCollider();
    // Asks the plate the layer stands on to take it off; the layer keeps naming that plate.
    void RemoveParentStack();

    // Merges and candy upgrades.

    // Plays the merge animation, when the layer has its animator controller.
    void PlayMergeAnimation();
    // Started by name ("PlayPoofParticles") when the layer has landed: plays the landing puff next frame.
    engine::Routine PlayPoofParticles();
    // Turns the layer into a candy layer for good: candies shown, the upgrade animation and burst played when
    // the layer has them. Colour and identifier stay.
    void UpgradeLayer();

    // Locks, keys and bees.

    // Frees the layer at once, without animation; lockAmount stays as it is.
    void UnlockLayer() { stackLayerType = StackLayerType::Default; }
    // Lock `opened.lock` (1 or 2) of this layer opens, as the rules core decided: the layer steps down to
    // opened.kind at once while the key flies over from the keyed layer.
    void OpenLock(const rules::LockOpened& opened, StackLayer& keyedStackLayer);
    // Flies this layer's key into the lock, landing on the lock's point for this layer's lockType, where
    // it opens lock `lockID` of the layer being opened. A missing lock object makes the key land on that
    // layer itself.
    void FlyKey(LockController* lockController, std::int32_t lockID, StackLayer& lockedStackLayer);
    // The key has landed in lock `lockID` of this layer: it vanishes and that padlock opens.
    void DeactivateKeyAndLocks(engine::GameObject& landedKey, std::int32_t lockID);
    // The chains of lock `lockID` of this layer fall away CHAIN_DELAY later, on unscaled time.
    void DisableChains(std::int32_t lockID);
    // A check that finished a cake counted the bees down to beeNumber: the counter shows it.
    void CountBeesDown(std::int32_t newBeeNumber);
    // The bees leave, each after its own short delay, and the layer can be lifted from now on.
    void FreeBees();

    // Authoring refresh, run when a level is laid out: brings the kind-specific objects in line with the
    // layer's kind, rebuilds its lock group from the plate it stands on and applies its colour (identifier
    // and art). A key colour outside the 13 throws std::out_of_range.
    void Validate();

  private:
    void RefreshKindObjects();
    void RefreshLockObjects();
    void RefreshKeyObject();
    void RefreshBeeCounter();
    // Shows the lock object with the size and the colour given.
    void ConfigureLock(const engine::Ref<LockController>& lock, LockType size, ColorType color) const;
    void RefreshLockGroup();
    // The colour asset of a colour, or null when the set holds none for it.
    const StackLayerSettingsSO* SettingsOf(ColorType color) const;
};
