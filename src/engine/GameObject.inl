#pragma once

#include "engine/Engine.h"

namespace engine {

template <class T, class... Args>
requires std::derived_from<T, Component> T& GameObject::AddComponent(Args&&... args) {
    T& component = engine().objects().template Create<T>(name(), std::forward<Args>(args)...);
    Attach(component);
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* component : components_) {
        if (auto* typed = dynamic_cast<T*>(component)) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (auto* typed = dynamic_cast<T*>(component)) {
            found.push_back(typed);
        }
    }
    return found;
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
