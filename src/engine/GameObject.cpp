/*
 * Derives an object's active state and scene by walking up its parents, and tells the engine when
 * the effective state, not just the object's own flag, changes.
 */
#include "engine/GameObject.h"

namespace engine {

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

SceneHandle GameObject::scene() const {
    const Transform* root = &transform_;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root->gameObject().scene_;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    // Must be read before the flag flips: under an inactive parent both readings are false, so the
    // engine is not called.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyChanged(wasActive);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    const bool isActive = activeInHierarchy();
    if (isActive == wasActiveInHierarchy || tearingDown_) {
        return;
    }
    if (isActive) {
        engine().Activate(*this);
    } else {
        engine().Deactivate(*this);
    }
}

Component& GameObject::Attach(Component& component) {
    // Owner and list entry are set first, so the engine is handed a fully attached component.
    component.gameObject_ = this;
    components_.push_back(&component);
    engine().OnComponentAttached(component);
    return component;
}

}  // namespace engine
