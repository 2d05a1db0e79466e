#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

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

    void ScheduleInvoke(std::string_view name, double delay, std::function<void()> call);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool live_ = false;
};

}  // namespace engine
