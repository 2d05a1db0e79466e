/*
 * Hashes keys and sizes the slot table; FindOrAdd reserves before it probes, so a free slot is
 * left to end the probe.
 */
#include "rules/HashSlots.h"

#include <algorithm>
#include <cstring>

namespace rules {

std::uint64_t HashKey(std::string_view key) {
    // The length tells apart keys whose zero-padded last chunks are equal, such as one byte and
    // that byte followed by a zero.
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

void HashSlots::Reserve(std::size_t count) {
    std::size_t slots = std::max<std::size_t>(slots_.size(), 1024);
    // 513 entries want 1026 slots, so 1024 becomes 2048, still a power of two as the masks need.
    while (count * 2 > slots) {
        slots *= 2;
    }
    if (slots != slots_.size()) {
        Grow(slots);
    }
}

void HashSlots::Prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) {
        __builtin_prefetch(&slots_[static_cast<std::uint32_t>(hash) & (slots_.size() - 1)]);
    }
}

void HashSlots::Grow(std::size_t slots) {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(slots, 0);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t held : old) {
        if (held == 0) {
            continue;
        }
        // The upper half holds the hash bits Probe starts from, so no key is needed to file an
        // entry again.
        std::size_t slot = (held >> 32) & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = held;
    }
}

}  // namespace rules
