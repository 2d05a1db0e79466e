#include "board/StackLayer.h"

#include "board/StackPosition.h"
#include "engine/EaseTypes.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "mechanics/StackLayerAnimatorController.h"
#include "mechanics/StackLayerParticles.h"
#include "mechanics/StackLayerProperties.h"

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

void SetCollider(const engine::Ref<engine::Collider>& collider, bool enabled) {
    if (engine::Collider* live = collider.get()) {
        live->SetEnabled(enabled);
    }
}

}  // namespace

std::int32_t StackLayer::UpdateLayerIDByColor(ColorType newColorType) {
    layerID = LayerIDForColor(newColorType);
    return layerID;
}

ColorType StackLayer::GetColorTypeByID(std::int32_t id) {
    return ColorTypeForLayerID(id);
}

void StackLayer::SetLayerID(std::int32_t newID) {
    const ColorType color = GetColorTypeByID(newID);
    layerID = newID;
    stackLayerColorType = color;
    if (auto* properties = gameObject().GetComponent<StackLayerProperties>()) {
        properties->SetStackLayerSettings(stackLayerSettings[static_cast<std::size_t>(layerID - 1)]);
    }
}

void StackLayer::SetLayerColorType(ColorType layerColorType) {
    stackLayerColorType = layerColorType;
    SetLayerID(UpdateLayerIDByColor(layerColorType));
}

void StackLayer::SetStackPosition(StackPosition* newStackPosition) {
    currentStackPosition = newStackPosition;
}

StackPosition* StackLayer::GetStackPosition() const {
    return currentStackPosition.get();
}

void StackLayer::MoveDown() {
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
    SetObjectActive(stackLayerOutline, status);
}

void StackLayer::ShowCantMoveVisuals() {
    SetObjectActive(lockedObjectWrapper, true);
    SetObjectActive(lockedObjectOutline, true);
    SetObjectActive(lockedObject, true);
    Invoke("DisableLockedVisuals", CANT_MOVE_SIGN_SECONDS, &StackLayer::DisableLockedVisuals);
}

void StackLayer::DisableLockedVisuals() {
    SetObjectActive(lockedObject, false);
}

void StackLayer::DisableLockedOutline() {
    SetObjectActive(lockedObjectWrapper, false);
}

void StackLayer::DisableCollider() {
    SetCollider(layerCollider, false);
}

void StackLayer::EnableCollider() {
    SetCollider(layerCollider, true);
}

void StackLayer::RemoveParentStack() {
    if (StackPosition* plate = currentStackPosition.get()) {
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
    if (StackLayerParticles* particles = stackLayerParticles.get()) {
        particles->PlayPoofParticles();
    }
}

void StackLayer::UpgradeLayer() {
    SetObjectActive(stackLayerCandies, true);
    stackLayerUpgrade = StackLayerUpgrade::Candies;
    if (StackLayerAnimatorController* controller = stackLayerAnimatorController.get()) {
        controller->PlayUpgradeAnimation();
    }
    if (StackLayerParticles* particles = stackLayerParticles.get()) {
        particles->PlayUpgradeParticles();
    }
}

void StackLayer::Validate() {
    RefreshKindObjects();
    RefreshKeyObject();
    SetObjectActive(stackLayerCandies, stackLayerUpgrade == StackLayerUpgrade::Candies);
    RefreshLockGroup();
    SetLayerID(UpdateLayerIDByColor(stackLayerColorType));
}

void StackLayer::RefreshKindObjects() {
    const bool bees = stackLayerType == StackLayerType::Bees;
    for (const auto& wrapper : beeWrappers) {
        SetObjectActive(wrapper, bees);
    }
    SetObjectActive(keyWrapper, false);
}

void StackLayer::RefreshKeyObject() {
    if (!hasKey) {
        return;
    }
    SetObjectActive(keyWrapper, true);
    for (const auto& wrapper : beeWrappers) {
        SetObjectActive(wrapper, false);
    }
    const StackLayerSettingsSO* settings = SettingsOf(keyColor);
    if (engine::MeshRenderer* renderer = keyMeshRenderer.get(); renderer != nullptr && settings != nullptr) {
        renderer->SetMaterial(settings->keyMaterial);
    }
}

void StackLayer::RefreshLockGroup() {
    lockConnectedLayers.clear();
    StackPosition* plate = currentStackPosition.get();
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
    return stackLayerSettings[static_cast<std::size_t>(LayerIDForColor(color) - 1)].get();
}
