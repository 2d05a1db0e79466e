/*
 * Puts objects into slots and takes them out, raising the slot's generation both times so that ids
 * of earlier occupants stop matching.
 */
#include "engine/core/ObjectTable.h"

namespace engine {

void ObjectTable::Insert(std::unique_ptr<Object> object, std::string name) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    ++slot.generation;
    // Zero is skipped when the counter wraps, so no issued id carries generation 0.
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    object->engine_ = engine_;
    object->table_ = this;
    object->id_ = ObjectId{index, slot.generation};
    object->name_ = std::move(name);
    slot.object = std::move(object);
}

void ObjectTable::Erase(ObjectId id) {
    if (!IsAlive(id)) {
        return;
    }
    // Move the object out first so that anything its destructor asks of the table sees it as gone.
    std::unique_ptr<Object> dying = std::move(slots_[id.index].object);
    // A first object gets generation 1, erasing it makes the slot 2, and the next object there
    // gets 3.
    ++slots_[id.index].generation;
    if (slots_[id.index].generation == 0) {
        slots_[id.index].generation = 1;
    }
    freeSlots_.push_back(id.index);
    ++erasedCount_;
    dying.reset();
}

}  // namespace engine
