/*
 * Carries one cake layer's state and turns changes to it into visuals. SetLayerID keeps
 * identifier, colour, label and art in step, and Validate brings the objects in line with the
 * authored fields. In play, OpenLock changes the lock state at once and hands the flight to the
 * layer that owns the key; when the key lands, the flight calls back into the opened layer to open
 * the padlock and drop the chains. Label, lock, key and bee objects are optional and looked up at
 * the moment of use.
 */
#include "board/StackLayer.h"

#include <optional>
#include <string>

#include "board/BeeController.h"
#include "board/BeeNumberController.h"
#include "board/BoardEvents.h"
#include "board/DigitText.h"
#include "board/LayerPlate.h"
#include "board/LayerSymbolView.h"
#include "board/LockController.h"
#include "board/StackLayerAnimatorController.h"
#include "board/StackLayerParticles.h"
#include "board/StackLayerProperties.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/tween/Tweens.h"

namespace {

void SetCollider(const engine::Ref<engine::Collider>& collider, bool enabled) {
    if (engine::Collider* live = collider.get()) {
        live->SetEnabled(enabled);
    }
}

// Without a camera view from the game, a flying key is shown this far in front of the main camera and travels
// with it; with no camera at all it rises above where it was.
constexpr float KEY_VIEW_DISTANCE = 6.0f;

// Chooses what the key travels with and the point where it is shown: the game's own view first,
// then the main camera, then neither. In the last case the pivot is null and the key rises
// KEY_VIEW_DISTANCE * 0.5, which is 3 units, above its current position.
KeyFlightAnchors KeyFlightAnchorsFor(const engine::Transform& key) {
    if (const BoardEvents* events = BoardEvents::instance()) {
        if (const std::optional<KeyFlightAnchors> view = events->KeyFlightView()) {
            return *view;
        }
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform& view = camera->transform();
        return {&view, view.position() + view.forward() * KEY_VIEW_DISTANCE};
    }
    return {nullptr, key.position() + glm::vec3(0.0f, KEY_VIEW_DISTANCE * 0.5f, 0.0f)};
}

}  // namespace

std::int32_t StackLayer::UpdateLayerIDByColor(ColorType newColorType) {
    // The lookup throws before the assignment, so a colour outside the range leaves layerID as it
    // was.
    layerID = LayerIDForColor(newColorType);
    return layerID;
}

ColorType StackLayer::GetColorTypeByID(std::int32_t id) {
    return ColorTypeForLayerID(id);
}

void StackLayer::SetLayerID(std::int32_t newID) {
    // Looked up before anything is stored: an identifier outside 1 to 13 throws here and leaves
    // the layer unchanged.
    const ColorType color = GetColorTypeByID(newID);
    layerID = newID;
    stackLayerColorType = color;
    UpdateLayerIDText(layerID);
    if (auto* properties = gameObject().GetComponent<StackLayerProperties>()) {
        // Identifier 5 takes the art at index 4. The lookup above has already refused 0, which
        // would wrap to a huge index in this cast.
        properties->SetStackLayerSettings(stackLayerSettings[static_cast<std::size_t>(layerID - 1)]);
    }
    if (auto* symbol = gameObject().GetComponent<LayerSymbolView>()) {
        symbol->ShowColor(color);
    }
}

void StackLayer::SetLayerColorType(ColorType layerColorType) {
    stackLayerColorType = layerColorType;
    SetLayerID(UpdateLayerIDByColor(layerColorType));
}

void StackLayer::UpdateLayerIDText(std::int32_t ID) {
    if (DigitText* label = layerIDText.get()) {
        label->SetText(std::to_string(ID));
    }
}

void StackLayer::SetStackPosition(LayerPlate* newStackPosition) {
    currentStackPosition = newStackPosition;
}

LayerPlate* StackLayer::GetStackPosition() const {
    return currentStackPosition.get();
}

// The id passed in names this one layer, while layerID stands for its colour and is shared by
// layers of that colour. The result is a copy, so later changes to the layer do not reach it.
rules::Layer StackLayer::RulesLayer(std::int32_t id) const {
    return {.id = id,
            .layerID = layerID,
            .upgrade = stackLayerUpgrade,
            .kind = stackLayerType,
            .stackOrder = currentStackOrder,
            .lockAmount = lockAmount,
            .beeNumber = beeNumber,
            .canBePicked = canBePicked,
            .finished = isFinishedStack};
}

bool StackLayer::IsSettling() const {
    const LayerPlate* plate = GetStackPosition();
    // isMoving covers only MoveDown; arrivals are tracked by the plate. A layer without a plate
    // can therefore settle only through its own lowering.
    return isMoving || (plate != nullptr && plate->IsArriving(*this));
}

void StackLayer::MoveDown() {
    // The end point is worked out from the current position, so a second start halfway down would
    // carry the layer lower than one MOVE_DOWN_DISTANCE.
    if (isMoving) {
        return;
    }
    isMoving = true;
    const glm::vec3 lowered = transform().position() - glm::vec3(0.0f, MOVE_DOWN_DISTANCE, 0.0f);
    engine::Tweens::Move(transform(), lowered, MOVE_DOWN_DURATION)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] { isMoving = false; });
}

void StackLayer::ChangeCakeOutlineStatus(bool status) {
    engine::SetActiveIfAlive(stackLayerOutline, status);
}

void StackLayer::ShowCantMoveVisuals() {
    engine::SetActiveIfAlive(lockedObjectWrapper, true);
    engine::SetActiveIfAlive(lockedObjectOutline, true);
    engine::SetActiveIfAlive(lockedObject, true);
    Invoke("DisableLockedVisuals", CANT_MOVE_SIGN_SECONDS, &StackLayer::DisableLockedVisuals);
}

void StackLayer::DisableLockedVisuals() {
    engine::SetActiveIfAlive(lockedObject, false);
}

// Switching off the holder hides the sign and outline in it, but the outline's own active flag
// stays set. ShowCantMoveVisuals switches holder, outline and sign on again.
void StackLayer::DisableLockedOutline() {
    engine::SetActiveIfAlive(lockedObjectWrapper, false);
}

void StackLayer::DisableCollider() {
    SetCollider(layerCollider, false);
}

void StackLayer::EnableCollider() {
    SetCollider(layerCollider, true);
}

void StackLayer::RemoveParentStack() {
    if (LayerPlate* plate = currentStackPosition.get()) {
        plate->RemoveFromStack(*this);
    }
}

void StackLayer::PlayMergeAnimation() {
    if (StackLayerAnimatorController* controller = stackLayerAnimatorController.get()) {
        controller->PlayMergeAnimation();
    }
}

engine::Routine StackLayer::PlayPoofParticles() {
    co_await engine::NextFrame{};
    // Resolved after the wait, so particles that went away in the meantime are skipped.
    if (StackLayerParticles* particles = stackLayerParticles.get()) {
        particles->PlayPoofParticles();
    }
}

void StackLayer::UpgradeLayer() {
    engine::SetActiveIfAlive(stackLayerCandies, true);
    // RulesLayer passes this field on, so the rules core reads a candy layer from here on,
    // whatever the animation is doing.
    stackLayerUpgrade = StackLayerUpgrade::Candies;
    if (StackLayerAnimatorController* controller = stackLayerAnimatorController.get()) {
        controller->PlayUpgradeAnimation();
    }
    if (StackLayerParticles* particles = stackLayerParticles.get()) {
        particles->PlayUpgradeParticles();
    }
}

void StackLayer::Validate() {
    // The order matters. RefreshKindObjects hides the key and sets the bees by kind, then
    // RefreshKeyObject overrules both on a layer with a key; the other way round the key would end
    // up hidden. A colour that throws stops the steps after it.
    RefreshKindObjects();
    RefreshLockObjects();
    RefreshKeyObject();
    engine::SetActiveIfAlive(stackLayerCandies, stackLayerUpgrade == StackLayerUpgrade::Candies);
    RefreshBeeCounter();
    RefreshLockGroup();
    SetLayerID(UpdateLayerIDByColor(stackLayerColorType));
}

void StackLayer::RefreshKindObjects() {
    const bool bees = stackLayerType == StackLayerType::Bees;
    for (const auto& wrapper : beeWrappers) {
        engine::SetActiveIfAlive(wrapper, bees);
    }
    engine::SetActiveIfAlive(keyWrapper, false);
}

void StackLayer::RefreshLockObjects() {
    switch (stackLayerType) {
        case StackLayerType::Locked:
            // Of a group of locked layers only the main one shows a padlock; the others hide
            // theirs. A single lock never uses the second lock object, so that one is switched off
            // in either case.
            if (isMainLock) {
                ConfigureLock(lockWrapper1, lockType, lockColor1);
            } else if (LockController* first = lockWrapper1.get()) {
                first->gameObject().SetActive(false);
            }
            if (LockController* second = lockWrapper2.get()) {
                second->gameObject().SetActive(false);
            }
            return;
        case StackLayerType::DoubleLocked:
            // A double-locked layer that does not show its group's locks keeps what it has.
            if (isMainLock) {
                ConfigureLock(lockWrapper1, lockType, lockColor1);
                ConfigureLock(lockWrapper2, lockTypeSecondary, lockColor2);
            }
            return;
        case StackLayerType::Default:
        case StackLayerType::Bees:
            break;
    }
    for (const engine::Ref<LockController>& lock : {lockWrapper1, lockWrapper2}) {
        if (LockController* live = lock.get()) {
            live->gameObject().SetActive(false);
        }
    }
}

void StackLayer::ConfigureLock(const engine::Ref<LockController>& lock, LockType size,
                               ColorType color) const {
    LockController* live = lock.get();
    if (live == nullptr) {
        return;
    }
    live->gameObject().SetActive(true);
    // A value without a name is no LockType: the size objects then stay as they are and only the
    // colour is applied.
    if (!EnumName(size).empty()) {
        live->ActivateLockBySize(static_cast<int>(size));
    }
    if (const StackLayerSettingsSO* settings = SettingsOf(color)) {
        live->SetLockColor(*settings);
        live->SetKeyColor(*settings);
    }
}

void StackLayer::RefreshBeeCounter() {
    BeeNumberController* counter = beeNumberControllerController.get();
    if (counter == nullptr) {
        return;
    }
    // Decided by showBeeNumber alone, whatever the layer's kind.
    counter->gameObject().SetActive(showBeeNumber);
    if (showBeeNumber) {
        counter->SetNumber(beeNumber);
    }
}

void StackLayer::RefreshKeyObject() {
    // Nothing to hide here, because RefreshKindObjects has already switched the key off.
    if (!hasKey) {
        return;
    }
    engine::SetActiveIfAlive(keyWrapper, true);
    for (const auto& wrapper : beeWrappers) {
        engine::SetActiveIfAlive(wrapper, false);
    }
    // Looked up before the renderer is tested, so a key colour outside the range throws even on a
    // layer without a key renderer.
    const StackLayerSettingsSO* settings = SettingsOf(keyColor);
    if (engine::MeshRenderer* renderer = keyMeshRenderer.get(); renderer != nullptr && settings != nullptr) {
        renderer->SetMaterial(settings->keyMaterial);
    }
}

// Groups by kind and plate; lock IDs play no part. On a plate holding Locked, Default, Locked,
// Locked, the bottom layer lists the two upper Locked ones. Locked and DoubleLocked layers never
// share a group, and a layer of another kind ends with an empty list.
void StackLayer::RefreshLockGroup() {
    lockConnectedLayers.clear();
    const LayerPlate* plate = currentStackPosition.get();
    if (plate == nullptr || (!IsLocked() && !IsDoubleLocked())) {
        return;
    }
    for (const engine::Ref<StackLayer>& other : plate->GetStackLayers()) {
        if (other.get() != nullptr && other.get() != this && other->stackLayerType == stackLayerType) {
            lockConnectedLayers.push_back(other);
        }
    }
}

const StackLayerSettingsSO* StackLayer::SettingsOf(ColorType color) const {
    // The identifier runs from 1 to 13, so the index runs from 0 to 12; a colour outside the range
    // throws before the list is read.
    return stackLayerSettings[static_cast<std::size_t>(LayerIDForColor(color) - 1)].get();
}

void StackLayer::OpenLock(const rules::LockOpened& opened, StackLayer& keyedStackLayer) {
    // Any number other than 1 selects the second lock.
    const bool first = opened.lock == 1;
    lockAmount = opened.lockAmount;
    // Runs on the layer that owns the key, while the lock object and its ID are this layer's.
    keyedStackLayer.FlyKey(first ? lockWrapper1.get() : lockWrapper2.get(), first ? lockID_1 : lockID_2,
                           *this);
    stackLayerType = opened.kind;
}

void StackLayer::FlyKey(LockController* lockController, std::int32_t lockID, StackLayer& lockedStackLayer) {
    engine::GameObject* key = keyWrapper.get();
    // Without a key object there is no flight, and so no landing callback to open the padlock or
    // drop the chains.
    if (key == nullptr) {
        return;
    }
    engine::Transform& flying = key->transform();
    // The landing point as it stands now, at the lock's point for this key layer's own lock size.
    const engine::GameObject* point =
        lockController != nullptr ? lockController->GetPointToMove(lockType) : nullptr;
    const engine::Transform& landing = point != nullptr ? point->transform() : lockedStackLayer.transform();
    const glm::vec3 landingPosition = landing.position();
    const glm::quat landingRotation = landing.rotation();
    // From here on the key travels with the view, no longer with its layer, so hiding the cake leaves it.
    const KeyFlightAnchors anchors = KeyFlightAnchorsFor(flying);
    flying.SetParent(anchors.pivot, true);

    using engine::Tweens;
    const double leg = KEY_FLIGHT_LEG_SECONDS;
    // The flight outlasts this call, so the callback holds references it can test instead of the
    // raw objects, either of which may be gone by the landing.
    const engine::Ref<StackLayer> opened = lockedStackLayer;
    const engine::Ref<engine::GameObject> landedKey = *key;
    // Joined tweens run alongside the leg appended before them, so the flight is three legs: 3 *
    // 0.3 = 0.9 seconds to show, spin and land. With CHAIN_DELAY the chains fall at about 1.2
    // seconds at normal time scale.
    Tweens::NewSequence()
        .Append(Tweens::Move(flying, anchors.viewPoint, leg))
        .Join(Tweens::RotateLocal(flying, glm::vec3(90.0f, 0.0f, 0.0f), leg))
        .Join(Tweens::Scale(flying, KEY_SHOWN_SCALE, leg))
        .Append(Tweens::RotateAdd(flying, glm::vec3(0.0f, KEY_SPIN_DEGREES, 0.0f), leg))
        .Append(Tweens::Move(flying, landingPosition, leg))
        .Join(Tweens::Rotate(flying, landingRotation, leg))
        .Join(Tweens::Scale(flying, 1.0f, leg))
        .AppendCallback([opened, landedKey, lockID] {
            StackLayer* layer = opened.get();
            if (layer == nullptr) {
                return;
            }
            // Only the key and padlock step needs the key object; the chains fall even if it is
            // gone.
            if (engine::GameObject* landedObject = landedKey.get()) {
                layer->DeactivateKeyAndLocks(*landedObject, lockID);
            }
            layer->DisableChains(lockID);
        })
        .SetTarget(*key);
}

// The lock is found by ID, not by its number. With lockID_1 = 4 and lockID_2 = 7, a landing for 7
// opens the second padlock only; if both IDs are equal, both open.
void StackLayer::DeactivateKeyAndLocks(engine::GameObject& landedKey, std::int32_t lockID) {
    landedKey.SetActive(false);
    if (LockController* first = lockWrapper1.get(); first != nullptr && lockID == lockID_1) {
        first->AnimateKey();
    }
    if (LockController* second = lockWrapper2.get(); second != nullptr && lockID == lockID_2) {
        second->AnimateKey();
    }
}

void StackLayer::DisableChains(std::int32_t lockID) {
    for (const auto& [id, lock] : {std::pair{lockID_1, lockWrapper1}, std::pair{lockID_2, lockWrapper2}}) {
        if (lockID != id) {
            continue;
        }
        // The pairs are temporaries that end with the loop, so the delayed call keeps its own copy
        // of the lock reference.
        engine::Tweens::DelayedCall(
            *this, CHAIN_DELAY,
            [wrapper = lock] {
                if (LockController* live = wrapper.get()) {
                    live->AnimateChain();
                }
            },
            true);
    }
}

void StackLayer::CountBeesDown(std::int32_t newBeeNumber) {
    // Takes the new count, not a step: going from 3 to 2, the caller passes 2.
    beeNumber = newBeeNumber;
    if (BeeNumberController* counter = beeNumberControllerController.get()) {
        counter->SetNumber(beeNumber);
    }
}

void StackLayer::FreeBees() {
    // The kind changes before any bee moves, so the rules state does not wait for the animation.
    stackLayerType = StackLayerType::Default;
    for (const engine::Ref<BeeController>& bee : beeControllers) {
        if (BeeController* live = bee.get()) {
            // Drawn separately for each bee, so that they do not all leave at the same moment.
            const float delay = engine().random().Range(BEE_LEAVE_MIN_DELAY, BEE_LEAVE_MAX_DELAY);
            engine::Tweens::DelayedCall(
                *live, delay,
                [bee] {
                    if (BeeController* leaving = bee.get()) {
                        leaving->BeeFlyAway();
                    }
                },
                true);
        }
    }
    // The counter goes at once, ahead of the bees; beeNumber keeps its last value.
    if (BeeNumberController* counter = beeNumberControllerController.get()) {
        counter->gameObject().SetActive(false);
    }
}
