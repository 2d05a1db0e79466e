#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/HashSlots.h"

// The boards a search has reached, each once, by key, with the board each was first reached from. Every key
// of one search has the same length, so a board's key is found from its index alone.
namespace rules {

class StateTable {
  public:
    static constexpr std::uint32_t NO_PARENT = UINT32_MAX;

    explicit StateTable(std::size_t keyLength) : keyLength_(keyLength) {}

    // Makes room for `count` more keys at once, so that slots prefetched before they are filed stay put.
    void Reserve(std::size_t count) { slots_.Reserve(parents_.size() + count); }
    void Prefetch(std::uint64_t hash) const { slots_.Prefetch(hash); }

    // Adds the key unless it is there; returns its index, and whether it was new. `hash` is HashKey(key).
    // Throws std::invalid_argument for a key of another length.
    std::pair<std::uint32_t, bool> Insert(std::string_view key, std::uint64_t hash, std::uint32_t parent);
    std::pair<std::uint32_t, bool> Insert(std::string_view key, std::uint32_t parent) {
        return Insert(key, HashKey(key), parent);
    }

    std::size_t size() const { return parents_.size(); }
    // The board it was first reached from.
    std::uint32_t ParentOf(std::uint32_t index) const { return parents_[index]; }
    std::string_view KeyOf(std::uint32_t index) const;

  private:
    char* KeyAt(std::uint32_t index) const;

    std::size_t keyLength_;
    std::vector<std::uint32_t> parents_;
    // The keys by index, in chunks of a fixed count that never move once written, so growing copies none.
    std::vector<std::unique_ptr<char[]>> chunks_;
    HashSlots slots_;
};

}  // namespace rules
