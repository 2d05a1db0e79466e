#pragma once

#include <concepts>
#include <stdexcept>

#include "engine/core/ObjectTable.h"

namespace engine {

// A generation-checked handle to an object in the table. A destroyed object reads as null, never as whatever
// later took its slot. Use it wherever a pointer would outlive the frame.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            table_ = &object->table();
            id_ = object->id();
        }
    }
    Ref(T& object) : table_(&object.table()), id_(object.id()) {}

    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other)
        : table_(other.tableForConversion()), id_(other.id()) {}

    T* get() const {
        if (table_ == nullptr) {
            return nullptr;
        }
        return static_cast<T*>(table_->Find(id_));
    }

    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId id() const { return id_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

    const ObjectTable* tableForConversion() const { return table_; }

  private:
    T& Checked() const {
        T* object = get();
        if (object == nullptr) {
            throw std::logic_error("engine::Ref: the object was destroyed or never set");
        }
        return *object;
    }

    const ObjectTable* table_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
