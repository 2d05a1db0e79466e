#pragma once

namespace engine {

class Component;

// One address per type: indexes of components by type tell types apart by it, with no names to compare.
template <class T>
const void* ComponentTypeKey() {
    static constexpr char key = 0;
    return &key;
}

// A component as a T, or null when it is not one; the one type check an index makes for each component.
using ComponentCast = void* (*)(Component&);

template <class T>
void* CastComponent(Component& component) {
    return dynamic_cast<T*>(&component);
}

}  // namespace engine
