#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/HashSlots.h"

// The distinct plates a search has met, each written down once and known after that by its number: a board
// is then one number a plate, whatever its plates hold.
namespace rules {

class PlateDictionary {
  public:
    // The number of the plate written as `key`; a plate not met before gets the next free number.
    std::uint32_t Intern(std::string_view key);
    // How plate `number` is written; valid until the next Intern.
    std::string_view KeyOf(std::uint32_t number) const;
    std::size_t size() const { return ends_.size(); }

  private:
    // The plates' keys one after the other, and where each ends.
    std::string keys_;
    std::vector<std::size_t> ends_;
    HashSlots slots_;
};

}  // namespace rules
