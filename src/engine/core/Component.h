#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls the lifecycle hooks: Awake when the component first
// finds its object active, OnEnable/OnDisable as it becomes (in)active, Start once before its first Update.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Calls `method` on this component after `delay` seconds of game time, by name, so that it can be
    // cancelled or asked after. It fires even while the object is inactive; destroying the component drops
    // it.
    template <class T>
    requires std::derived_from<T, Component>
    void Invoke(std::string_view name, double delay, void (T::*method)()) {
        T* self = dynamic_cast<T*>(this);
        if (self == nullptr) {
            throw std::logic_error("Invoke of " + std::string(name) +
                                   ": the method belongs to another class");
        }
        ScheduleInvoke(name, delay, [self, method] { (self->*method)(); });
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs the routine up to its first wait at once; the scheduler resumes it from then on. Deactivating the
    // object or destroying the component stops it for good.
    RoutineHandle StartCoroutine(Routine routine) { return StartCoroutine({}, std::move(routine)); }
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;

    // The per-frame hooks a component type has its own code for: the engine calls only those.
    enum FrameHook : std::uint8_t {
        NO_FRAME_HOOKS = 0,
        UPDATE_HOOK = 1 << 0,
        FIXED_UPDATE_HOOK = 1 << 1,
        LATE_UPDATE_HOOK = 1 << 2,
    };

    // Told from the type alone. A hook that T leaves as it is here names this class's own function, which a
    // member of this class may take the address of; one that T or a class between overrides is another
    // function, or one hidden from here, and counts as code of its own.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        std::uint8_t hooks = NO_FRAME_HOOKS;
        if constexpr (!requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; }) {
            hooks |= UPDATE_HOOK;
        }
        if constexpr (!requires {
                          requires std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
                      }) {
            hooks |= FIXED_UPDATE_HOOK;
        }
        if constexpr (!requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; }) {
            hooks |= LATE_UPDATE_HOOK;
        }
        return hooks;
    }

    void ScheduleInvoke(std::string_view name, double delay, std::function<void()> call);

    GameObject* gameObject_ = nullptr;
    // Every hook until the component is added knowing its type.
    std::uint8_t frameHooks_ = UPDATE_HOOK | FIXED_UPDATE_HOOK | LATE_UPDATE_HOOK;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool live_ = false;
};

}  // namespace engine
