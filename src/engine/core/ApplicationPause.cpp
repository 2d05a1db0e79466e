/*
 * Keeps the paused flag and passes each change of it to the subscribed handlers, storing the new
 * value first so that a handler reading paused() sees the current state.
 */
#include "engine/core/ApplicationPause.h"

#include <utility>

namespace engine {

Subscription ApplicationPause::Subscribe(Handler handler) {
    const std::uint64_t id = subscribers_->nextId++;
    subscribers_->handlers.Add(id, std::move(handler));
    return Subscription(subscribers_, id);
}

void ApplicationPause::Set(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    subscribers_->handlers.Notify(paused);
}

}  // namespace engine
