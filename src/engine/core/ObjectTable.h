#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Owns every live object. Freed slots are reused last-in first-out with a new generation.
class ObjectTable {
  public:
    explicit ObjectTable(Engine& engine) : engine_(&engine) {}

    template <class T, class... Args>
    T& Create(std::string name, Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& created = *object;
        Insert(std::move(object), std::move(name));
        return created;
    }

    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) {
            return nullptr;
        }
        return slots_[id.index].object.get();
    }

    bool IsAlive(ObjectId id) const { return Find(id) != nullptr; }
    void Erase(ObjectId id);
    std::size_t liveCount() const { return slots_.size() - freeSlots_.size(); }
    // How many objects were erased so far: a holder of ids that saw this number knows all of them are alive
    // while it stays the same.
    std::uint64_t erasedCount() const { return erasedCount_; }

  private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 0;
    };

    void Insert(std::unique_ptr<Object> object, std::string name);

    Engine* engine_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t erasedCount_ = 0;
};

}  // namespace engine
