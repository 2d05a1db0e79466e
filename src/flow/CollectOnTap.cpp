/*
 * Turns a finger tap into the collection of one coin. Enabling the component subscribes to taps
 * and disabling it cancels them; a tap that finds the coin's own collider first along the ray
 * collects the coin.
 */
#include "flow/CollectOnTap.h"

#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "flow/CollectableSoft.h"
#include "flow/SoundManager.h"

void CollectOnTap::OnEnable() {
    if (!collected_) {
        fingerTap_ = engine().touch().OnFingerTap(*this, [this](const engine::Finger&) { HandleTap(); });
    }
}

void CollectOnTap::OnDisable() {
    fingerTap_.Cancel();
}

void CollectOnTap::HandleTap() {
    const engine::Camera* camera = engine::Camera::main();
    engine::Collider* target = collider.get();
    // Without a main camera or a collider the tap is ignored, and the coin can still be collected
    // later.
    if (camera == nullptr || target == nullptr) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine().touch().pointerPosition());
    engine::RaycastHit hit;
    if (!engine().physics().Raycast(ray, engine::Physics::UNLIMITED_DISTANCE, hit) ||
        hit.collider != target) {
        return;
    }
    // This flag outlasts the subscription: OnEnable checks it, so switching the object off and on
    // does not make a collected coin listen again.
    collected_ = true;
    fingerTap_.Cancel();
    target->SetEnabled(false);
    CollectableSoft* coin = collectable.get();
    if (coin == nullptr) {
        return;
    }
    coin->Collect();
    if (SoundManager* sound = SoundManager::instance(); sound != nullptr && coin->collectSound) {
        sound->PlaySound(coin->collectSound);
    }
}
