/*
 * Passes a component's requests on to the engine: switching goes through the engine's enable and
 * disable steps, named calls and routines through its schedulers. Those file the work under the
 * component's id, and cancelling or stopping by name looks it up by that id again. The component
 * itself keeps no list of what is scheduled.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    ++engine().activationVersion_;
    // Before Awake or on an inactive object only the flag changes; Engine::Activate reads it
    // later.
    if (!awoken_ || !gameObject_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        engine().EnableComponent(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

void Component::ScheduleInvoke(std::string_view name, double delay, std::function<void()> call) {
    Engine& e = engine();
    // A delay of 2 asked for at game time 10 falls due at 12.
    e.delayedCalls().Schedule(id(), std::string(name), e.time().time() + delay, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    engine().delayedCalls().Cancel(id(), name);
}

void Component::CancelInvoke() {
    engine().delayedCalls().CancelAll(id());
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().delayedCalls().IsPending(id(), name);
}

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
    Engine& e = engine();
    // Deactivation stops an object's routines, so one started afterwards would slip past that
    // stop.
    if (!gameObject_->activeInHierarchy()) {
        e.log().Warning("Could not start a routine on " + gameObject_->name() + ": the object is inactive");
        return {};
    }
    return e.routines().Start(id(), gameObject_->id(), std::move(name), std::move(routine), e.time());
}

void Component::StopCoroutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}

void Component::StopCoroutine(std::string_view name) {
    engine().routines().StopNamed(id(), name);
}

void Component::StopAllCoroutines() {
    engine().routines().StopOwner(id());
}

}  // namespace engine
