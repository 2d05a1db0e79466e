#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineTypes.h"

namespace engine {

class ObjectTable;

using ObjectIdSet = std::unordered_set<ObjectId, ObjectIdHash>;

// Calls scheduled by name on the game clock (Component::Invoke). Due calls run in the order they were
// scheduled; a call scheduled while the queue runs waits for the next frame.
class DelayedCalls {
  public:
    void Schedule(ObjectId owner, std::string name, double due, std::function<void()> call);
    void Cancel(ObjectId owner, std::string_view name);
    void CancelAll(ObjectId owner);
    bool IsPending(ObjectId owner, std::string_view name) const;
    void DropOwners(const ObjectIdSet& owners);

    void Run(double clock, const ObjectTable& table);
    std::size_t pendingCount() const;

  private:
    struct Entry {
        ObjectId owner;
        std::string name;
        double due;
        std::function<void()> call;
        bool done = false;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
