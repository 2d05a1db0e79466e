/*
 * Gives objects their identity in the table: an id, a name, and the way back to the engine and the
 * table. The derived constructor runs before any of these are set.
 */
#pragma once

#include <string>

#include "engine/core/EngineTypes.h"

namespace engine {

class Engine;
class ObjectTable;

// Everything that lives in the object table: game objects and their components.
class Object {
  public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    Engine& engine() const { return *engine_; }
    const ObjectTable& table() const { return *table_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  protected:
    Object() = default;

  private:
    friend class ObjectTable;

    // Filled by ObjectTable::Insert; until then engine() and table() would dereference null.
    Engine* engine_ = nullptr;
    ObjectTable* table_ = nullptr;
    ObjectId id_;
    std::string name_;
};

}  // namespace engine
