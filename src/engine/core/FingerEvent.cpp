/*
 * Keeps finger handlers in a shared list and calls them from a snapshot, checking the live list
 * before each call.
 */
#include "engine/core/FingerEvent.h"

#include <algorithm>

namespace engine {

Subscription FingerEvent::Subscribe(Component& owner, Handler handler) {
    const std::uint64_t id = subscribers_->nextId++;
    // The handler sits behind a shared pointer, so snapshots share one function object, and a
    // handler that unsubscribes itself stays alive through its call.
    subscribers_->entries.push_back(
        {id, Ref<Component>(owner), std::make_shared<const Handler>(std::move(handler))});
    return Subscription(subscribers_, id);
}

void FingerEvent::Raise(const Finger& finger) {
    std::erase_if(subscribers_->entries, [](const Entry& entry) { return !entry.owner; });
    // Handlers may subscribe, unsubscribe and destroy, so walk a copy and ask before each call.
    const std::vector<Entry> snapshot = subscribers_->entries;
    for (const Entry& entry : snapshot) {
        if (subscribers_->Contains(entry.id)) {
            (*entry.handler)(finger);
        }
    }
}

void FingerEvent::Subscribers::Remove(std::uint64_t subscriberId) {
    std::erase_if(entries, [subscriberId](const Entry& entry) { return entry.id == subscriberId; });
}

// Tests the owner as well as the id, since an earlier handler in the same Raise may have destroyed
// it.
bool FingerEvent::Subscribers::Contains(std::uint64_t subscriberId) const {
    return std::any_of(entries.begin(), entries.end(), [subscriberId](const Entry& entry) {
        return entry.id == subscriberId && static_cast<bool>(entry.owner);
    });
}

}  // namespace engine
