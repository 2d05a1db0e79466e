/*
 * Works through the wrapper alone: its direct children fill the list, while showing and hiding
 * switches the wrapper object itself and does not read that list.
 */
#include "tools/StackLayerScreenshoter.h"

#include "engine/core/Transform.h"

void StackLayerScreenshoter::Validate() {
    engine::GameObject* wrapper = candiesWrapper.get();
    if (wrapper == nullptr) {
        return;
    }
    for (const engine::Transform* child : wrapper->transform().children()) {
        allCandies.emplace_back(child->gameObject());
    }
}

void StackLayerScreenshoter::ChangeCandieStatus(bool status) {
    if (engine::GameObject* wrapper = candiesWrapper.get()) {
        wrapper->SetActive(status);
    }
}
