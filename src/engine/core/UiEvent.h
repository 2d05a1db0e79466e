#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The handlers of one UI notification (a click, a value change), called in the order they were added. Each
// handler names the component it belongs to and is never called once that component is destroyed, so a
// handler may capture its owner freely. A handler added while the event is raised hears the next one; one
// removed by then, or whose event is destroyed by an earlier handler, is not called.
template <class... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;
    ~UiEvent() { listeners_->clear(); }

    void AddListener(Component& owner, Handler handler) {
        listeners_->push_back(
            {nextId_++, Ref<Component>(owner), std::make_shared<const Handler>(std::move(handler))});
    }
    void RemoveListeners(const Component& owner) {
        std::erase_if(*listeners_,
                      [&owner](const Listener& listener) { return listener.owner.id() == owner.id(); });
    }
    void RemoveAllListeners() { listeners_->clear(); }
    // The handlers whose owners live.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_->begin(), listeners_->end(),
                          [](const Listener& listener) { return bool(listener.owner); }));
    }

    void Invoke(Args... args) {
        std::erase_if(*listeners_, [](const Listener& listener) { return !listener.owner; });
        // Handlers may add, remove or destroy anything, this event included: walk a copy and ask before each.
        const std::shared_ptr<std::vector<Listener>> live = listeners_;
        const std::vector<Listener> snapshot = *live;
        for (const Listener& listener : snapshot) {
            if (Contains(*live, listener.id)) {
                (*listener.handler)(args...);
            }
        }
    }

  private:
    struct Listener {
        std::uint64_t id;
        Ref<Component> owner;
        std::shared_ptr<const Handler> handler;
    };

    static bool Contains(const std::vector<Listener>& listeners, std::uint64_t id) {
        return std::any_of(listeners.begin(), listeners.end(), [id](const Listener& listener) {
            return listener.id == id && static_cast<bool>(listener.owner);
        });
    }

    std::shared_ptr<std::vector<Listener>> listeners_ = std::make_shared<std::vector<Listener>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
