#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Handlers of one notification, called in the order they were added. A handler added while the list notifies
// waits for the next notification; a handler removed while it notifies is not called any more.
template <class... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(std::uint64_t id, Handler handler) { entries_.push_back({id, std::move(handler), false}); }

    bool Remove(std::uint64_t id) {
        for (Entry& entry : entries_) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    bool Contains(std::uint64_t id) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& entry) { return entry.id == id && !entry.removed; });
    }

    void Notify(Args... args) {
        const NotifyingScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].removed) {
                // A copy: the handler may remove itself or add others while it runs.
                const Handler handler = entries_[i].handler;
                handler(args...);
            }
        }
    }

  private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool removed;
    };

    // Removed entries stay in place until the outermost notification is over, even when a handler throws.
    struct NotifyingScope {
        explicit NotifyingScope(HandlerList& owner) : list(owner) { ++list.notifying_; }
        ~NotifyingScope() {
            --list.notifying_;
            list.Compact();
        }
        NotifyingScope(const NotifyingScope&) = delete;
        NotifyingScope& operator=(const NotifyingScope&) = delete;
        HandlerList& list;
    };

    void Compact() {
        if (notifying_ == 0) {
            std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        }
    }

    std::vector<Entry> entries_;
    int notifying_ = 0;
};

}  // namespace engine
