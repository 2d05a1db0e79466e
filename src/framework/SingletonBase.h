#pragma once

#include "engine/core/Component.h"

namespace engine {
class Engine;
}

namespace Kestrel::Pattern {

// The common root of every single-instance manager, so that one call at application quit reaches them all.
// Managers derive from Singleton<T>, never from this class directly.
class SingletonBase : public engine::Component {
  public:
    // Tells every manager the engine holds, active or not, that the application is quitting: each type's
    // quitting flag is set, then each manager's OnApplicationQuit runs. The app calls this once, before it
    // tears the engine down; destroying objects alone never sets the flag.
    static void NotifyApplicationQuit(engine::Engine& engine);

  protected:
    SingletonBase() = default;

    // Overridable reaction to application quit; the quitting flag is already set when it runs.
    virtual void OnApplicationQuit() {}
    // Runs when the manager's object is destroyed, after the accessor has let go of it.
    virtual void OnDestroySpecific() {}

  private:
    virtual void MarkQuitting() = 0;
};

}  // namespace Kestrel::Pattern
