#pragma once

#include <concepts>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/SingletonBase.h"
#include "framework/TypeName.h"

namespace Kestrel::Pattern {

// Base of a scene manager reached through a static accessor; a manager derives from it with itself as T:
//     class GameManager : public Kestrel::Pattern::Singleton<GameManager> { ... };
// No manager registers itself. The accessor finds the live instance of T in the loaded scenes on first use,
// caches it and finds it again once the scene that held it is gone. It never creates one.
template <class T>
class Singleton : public SingletonBase {
  public:
    // The live instance of T, or null when the loaded scenes hold none. With two or more, a warning names the
    // type and the first one found is kept, so later calls return it without searching again.
    static T* instance() {
        static_assert(std::derived_from<T, Singleton<T>>, "a manager derives from Singleton of itself");
        const std::lock_guard guard(_lock);
        if (T* cached = _instance.get()) {
            return cached;
        }
        engine::Engine* current = engine::Engine::Current();
        if (current == nullptr) {
            return nullptr;
        }
        const std::vector<T*> found = current->FindObjectsOfType<T>();
        _instance = found.empty() ? engine::Ref<T>() : engine::Ref<T>(found.front());
        if (found.size() >= 2) {
            current->log().Warning("There is more than one manager of this type in this scene : " +
                                   TypeName::Short(typeid(T)));
        }
        return _instance.get();
    }

    // Shows or hides the object of the current instance; with none, a warning says so.
    static void SetActive(bool active) {
        if (T* current = instance()) {
            current->gameObject().SetActive(active);
        } else if (engine::Engine* running = engine::Engine::Current()) {
            running->log().Warning("No " + TypeName::Short(typeid(T)) + " to " +
                                   (active ? "activate" : "deactivate"));
        }
    }

    // Set once the application has started quitting (SingletonBase::NotifyApplicationQuit), and for as long
    // as a manager of T that was told of it lives: the run's teardown still sees it, while a game booted
    // again in the same process starts afresh.
    static bool isQuitting() { return _isQuitting; }

    ~Singleton() override {
        // In the destructor, not OnDestroy: an engine takes away a manager that never woke without OnDestroy.
        if (toldOfQuit_ && --_managersToldOfQuit == 0) {
            _isQuitting = false;
        }
    }

  protected:
    Singleton() = default;

  private:
    void MarkQuitting() final {
        if (!toldOfQuit_) {
            toldOfQuit_ = true;
            ++_managersToldOfQuit;
        }
        _isQuitting = true;
    }

    // Sealed so that the cache is always let go of; managers put their clean-up in OnDestroySpecific. Letting
    // go here, and not only through the liveness test, also keeps the cache from outliving its engine.
    void OnDestroy() final {
        {
            const std::lock_guard guard(_lock);
            if (_instance.id() == id()) {
                _instance.Reset();
            }
        }
        OnDestroySpecific();
    }

    // Per-type state, shared by every instance of T. Callers are all on the main thread; the lock keeps the
    // check-and-fill of the cache whole regardless.
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool _isQuitting = false;
    // The live managers of T that NotifyApplicationQuit reached.
    static inline int _managersToldOfQuit = 0;

    bool toldOfQuit_ = false;
};

}  // namespace Kestrel::Pattern
