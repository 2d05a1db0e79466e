#pragma once

#include "engine/core/Engine.h"

namespace engine {

template <class T, class... Args>
requires std::derived_from<T, Component> T& GameObject::AddComponent(Args&&... args) {
    T& component = engine().objects().template Create<T>(name(), std::forward<Args>(args)...);
    component.frameHooks_ = Component::FrameHooksOf<T>();
    Attach(component);
    return component;
}

template <class T>
const std::vector<GameObject::ComponentsOfType::Member>& GameObject::MembersOf() const {
    const void* type = ComponentTypeKey<T>();
    if (const ComponentsOfType* indexed = FindIndexed(type)) {
        return indexed->members;
    }
    return AddIndexed(type, &CastComponent<T>).members;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::vector<ComponentsOfType::Member>& members = MembersOf<T>();
    return members.empty() ? nullptr : static_cast<T*>(members.front().typed);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponentOf<T>([&found](T& component) { found.push_back(&component); });
    return found;
}

template <class T, class Visit>
void GameObject::ForEachComponentOf(Visit visit) const {
    // By index, looked up again each time: a visit may add components, and with them index entries.
    for (std::size_t i = 0;; ++i) {
        const std::vector<ComponentsOfType::Member>& members = MembersOf<T>();
        if (i >= members.size()) {
            return;
        }
        visit(*static_cast<T*>(members[i].typed));
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (Transform* child : transform_.children()) {
        for (T* inChild : child->gameObject().GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(inChild);
        }
    }
    return found;
}

}  // namespace engine
