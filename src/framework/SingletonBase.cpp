/*
 * Delivers the quit notice manager by manager, marking each one before its own handler runs.
 */
#include "framework/SingletonBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace Kestrel::Pattern {

void SingletonBase::NotifyApplicationQuit(engine::Engine& engine) {
    const std::vector<SingletonBase*> managers = engine.FindObjectsOfType<SingletonBase>(true);
    // Held as Refs because a raw pointer would dangle once an earlier handler had destroyed its
    // manager.
    std::vector<engine::Ref<SingletonBase>> alive(managers.begin(), managers.end());
    for (const engine::Ref<SingletonBase>& manager : alive) {
        // A quit handler may destroy other managers.
        if (SingletonBase* live = manager.get()) {
            live->MarkQuitting();
            live->OnApplicationQuit();
        }
    }
}

}  // namespace Kestrel::Pattern
