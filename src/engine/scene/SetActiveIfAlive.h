#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Switches a game object, or the one a component sits on, on or off. A reference whose object was destroyed
// or never set is passed over: scene code holds many such links that a scene may legitimately leave empty.
template <class T>
requires std::same_as<T, GameObject> || std::derived_from<T, Component>
void SetActiveIfAlive(const Ref<T>& object, bool active) {
    T* live = object.get();
    if (live == nullptr) {
        return;
    }
    if constexpr (std::same_as<T, GameObject>) {
        live->SetActive(active);
    } else {
        live->gameObject().SetActive(active);
    }
}

}  // namespace engine
