#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The boards a search has reached, each once, by key, with the board each was first reached from.
namespace rules {

class StateTable {
  public:
    static constexpr std::uint32_t NO_PARENT = UINT32_MAX;

    struct Entry {
        std::uint64_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        // The board it was first reached from.
        std::uint32_t parent = NO_PARENT;
    };

    // Adds the key unless it is there; returns its index, and whether it was new.
    std::pair<std::uint32_t, bool> Insert(std::string_view key, std::uint32_t parent);

    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::uint32_t index) const { return entries_[index]; }
    std::string_view KeyOf(std::uint32_t index) const;

  private:
    static std::uint64_t Hash(std::string_view key);
    void Grow();

    std::vector<Entry> entries_;
    // The keys, one after the other.
    std::string arena_;
    // The key's hash in the high half and its entry index + 1 in the low half, 0 for a free slot; a power of
    // two long, at most half full.
    std::vector<std::uint64_t> slots_;
};

}  // namespace rules
