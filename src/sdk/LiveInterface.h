#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// An interface implemented by a component, held so that it reads as null once the component is gone: the
// ads front and its mediation SDK, and the SDK and its house cards, live on objects that may go in any order.
template <class Interface>
class LiveInterface {
  public:
    LiveInterface() = default;
    template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, Interface> LiveInterface(
        T& component)
        : owner_(static_cast<engine::Component&>(component)), face_(&component) {}

    Interface* get() const { return owner_ ? face_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Interface* operator->() const { return get(); }

  private:
    engine::Ref<engine::Component> owner_;
    Interface* face_ = nullptr;
};
