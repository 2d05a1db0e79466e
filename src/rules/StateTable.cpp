#include "rules/StateTable.h"

#include <cstring>

namespace rules {

std::uint64_t StateTable::Hash(std::string_view key) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    std::size_t at = 0;
    const auto mix = [&hash](std::uint64_t chunk) {
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    };
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, key.data() + at, 8);
        mix(chunk);
    }
    if (at < key.size()) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, key.data() + at, key.size() - at);
        mix(chunk);
    }
    hash *= 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

std::string_view StateTable::KeyOf(std::uint32_t index) const {
    const Entry& entry = entries_[index];
    return std::string_view(arena_).substr(entry.keyOffset, entry.keyLength);
}

std::pair<std::uint32_t, bool> StateTable::Insert(std::string_view key, std::uint32_t parent) {
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        Grow();
    }
    const auto hash = static_cast<std::uint32_t>(Hash(key));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots_[slot];
        if (held == 0) {
            const auto index = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({.keyOffset = arena_.size(),
                                .keyLength = static_cast<std::uint32_t>(key.size()),
                                .parent = parent});
            arena_.append(key);
            slots_[slot] = (static_cast<std::uint64_t>(hash) << 32) | (index + 1);
            return {index, true};
        }
        const auto heldIndex = static_cast<std::uint32_t>(held) - 1;
        if (static_cast<std::uint32_t>(held >> 32) == hash && KeyOf(heldIndex) == key) {
            return {heldIndex, false};
        }
    }
}

void StateTable::Grow() {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t held : old) {
        if (held == 0) {
            continue;
        }
        std::size_t slot = (held >> 32) & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = held;
    }
}

}  // namespace rules
