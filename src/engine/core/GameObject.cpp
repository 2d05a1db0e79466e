/*
 * Works out active state and scene by walking up the parents on each call, with nothing cached.
 * Changes of active state are passed to the engine. Components sit in a list plus a per-type
 * index, which Attach and Detach keep in step.
 */
#include "engine/core/GameObject.h"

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
    // Read before the flag changes, so that both states can be compared: under an inactive parent
    // both are false and the engine is not called.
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

const GameObject::ComponentsOfType* GameObject::FindIndexed(const void* type) const {
    for (const ComponentsOfType& indexed : componentIndex_) {
        if (indexed.type == type) {
            return &indexed;
        }
    }
    return nullptr;
}

// Does not look for an existing entry, so call it only after FindIndexed returned null. The
// returned reference lasts until another type is added, which may reallocate the index.
const GameObject::ComponentsOfType& GameObject::AddIndexed(const void* type, ComponentCast cast) const {
    ComponentsOfType& indexed = componentIndex_.emplace_back(ComponentsOfType{type, cast, {}});
    for (Component* component : components_) {
        if (void* typed = cast(*component)) {
            indexed.members.push_back({component, typed});
        }
    }
    return indexed;
}

Component& GameObject::Attach(Component& component) {
    component.gameObject_ = this;
    components_.push_back(&component);
    for (ComponentsOfType& indexed : componentIndex_) {
        if (void* typed = indexed.cast(component)) {
            indexed.members.push_back({&component, typed});
        }
    }
    // Comes last, so the component already has its game object and index entries when the engine
    // sees it.
    engine().OnComponentAttached(component);
    return component;
}

void GameObject::Detach(Component& component) {
    std::erase(components_, &component);
    for (ComponentsOfType& indexed : componentIndex_) {
        std::erase_if(indexed.members, [&component](const ComponentsOfType::Member& member) {
            return member.component == &component;
        });
    }
}

}  // namespace engine
