/*
 * Keeps named calls in one list, in the order they were scheduled, and runs those whose time has
 * come. Cancelling and dropping only mark entries as done, and Run erases the marked ones once its
 * walk is over. That keeps indexes valid when a running call cancels or schedules others.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/ObjectTable.h"
#include "engine/core/Time.h"

namespace engine {

void DelayedCalls::Schedule(ObjectId owner, std::string name, double due, std::function<void()> call) {
    entries_.push_back(Entry{owner, std::move(name), due, std::move(call)});
}

void DelayedCalls::Cancel(ObjectId owner, std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner && entry.name == name) {
            entry.done = true;
        }
    }
}

void DelayedCalls::CancelAll(ObjectId owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner) {
            entry.done = true;
        }
    }
}

bool DelayedCalls::IsPending(ObjectId owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.done && entry.owner == owner && entry.name == name;
    });
}

void DelayedCalls::DropOwners(const ObjectIdSet& owners) {
    // Marked, not erased: this can run from inside a call while Run walks the list.
    for (Entry& entry : entries_) {
        if (owners.contains(entry.owner)) {
            entry.done = true;
            entry.call = nullptr;
        }
    }
}

void DelayedCalls::Run(double clock, const ObjectTable& table) {
    // Calls scheduled from here on land beyond this count, so a call that reschedules itself with
    // no delay cannot loop within one frame.
    const std::size_t scheduledBefore = entries_.size();
    for (std::size_t i = 0; i < scheduledBefore; ++i) {
        Entry& entry = entries_[i];
        if (entry.done || !IsDue(clock, entry.due)) {
            continue;
        }
        // Marked before the call runs: IsPending is already false inside it, and a call that
        // throws is not repeated.
        entry.done = true;
        if (!table.IsAlive(entry.owner)) {
            continue;
        }
        // The call may schedule more calls, which can move the vector: take it out first.
        std::function<void()> call = std::move(entry.call);
        call();
    }
    // Order is kept among the entries that stay, so later runs still follow scheduling order.
    std::erase_if(entries_, [](const Entry& entry) { return entry.done; });
}

std::size_t DelayedCalls::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.done; }));
}

}  // namespace engine
