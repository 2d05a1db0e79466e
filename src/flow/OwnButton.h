#pragma once

#include <concepts>

#include "engine/core/Button.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The Button on a component's own object, for the components that handle its clicks.
class OwnButton final {
  public:
    OwnButton() = delete;

    // Calls `handler` on `owner` at every click of the button, for as long as `owner` lives.
    template <class T>
    requires std::derived_from<T, engine::Component>
    static void OnClick(T& owner, void (T::*handler)()) {
        if (engine::Button* button = owner.gameObject().template GetComponent<engine::Button>()) {
            button->onClick().AddListener(owner, [&owner, handler] { (owner.*handler)(); });
        }
    }

    // Takes no more taps until it is enabled again.
    static void Disable(const engine::Component& owner) { SetInteractable(owner, false); }
    static void Enable(const engine::Component& owner) { SetInteractable(owner, true); }

  private:
    static void SetInteractable(const engine::Component& owner, bool interactable) {
        if (engine::Button* button = owner.gameObject().GetComponent<engine::Button>()) {
            button->SetInteractable(interactable);
        }
    }
};
