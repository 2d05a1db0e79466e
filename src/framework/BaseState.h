#pragma once

#include <optional>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrel::Pattern {

// One state of a StateMachine: a plain object (not a component) acting on a scene object.
class BaseState {
  public:
    explicit BaseState(engine::GameObject& sceneObject) : sceneObject_(sceneObject) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    // Runs once a frame while this state is current. Returns the type of the state to switch to, or nothing
    // to stay; returning this state's own type also stays.
    virtual std::optional<std::type_index> Tick() = 0;

    // The object this state acts on. Throws std::logic_error once that object has been destroyed.
    engine::GameObject& sceneObject() const { return *sceneObject_; }
    engine::Transform& transform() const { return sceneObject_->transform(); }

  private:
    engine::Ref<engine::GameObject> sceneObject_;
};

}  // namespace Kestrel::Pattern
