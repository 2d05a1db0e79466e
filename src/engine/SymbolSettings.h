#pragma once

#include <cstdint>
#include <functional>

#include "engine/HandlerList.h"

namespace engine {

// The player's wish to tell apart by shape what the game tells apart by colour: whatever shows a colour then
// shows its symbol too. What draws symbols listens for the switch, so that it holds the moment it is thrown.
class SymbolSettings {
  public:
    using Listener = std::function<void(bool showSymbols)>;

    bool showSymbols() const { return showSymbols_; }
    // Tells every listener, in the order they came, when the switch changes.
    void SetShowSymbols(bool show) {
        if (show == showSymbols_) {
            return;
        }
        showSymbols_ = show;
        listeners_.Notify(show);
    }

    // The returned number ends the subscription; 0 is never one.
    std::uint64_t Subscribe(Listener listener) {
        const std::uint64_t id = nextSubscription_++;
        listeners_.Add(id, std::move(listener));
        return id;
    }
    // Unknown or ended subscriptions are ignored.
    void Unsubscribe(std::uint64_t subscription) { listeners_.Remove(subscription); }

  private:
    bool showSymbols_ = false;
    HandlerList<bool> listeners_;
    std::uint64_t nextSubscription_ = 1;
};

}  // namespace engine
