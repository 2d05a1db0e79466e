#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// An open-addressing index from hashed keys to the numbers of the entries that hold them. The keys stay with
// the caller, who is asked whether an entry holds the key looked for only when its hash matches.
namespace rules {

// A fast, well-mixed hash of a key's bytes.
std::uint64_t HashKey(std::string_view key);

class HashSlots {
  public:
    // Room for `count` entries in all, at most half the slots taken.
    void Reserve(std::size_t count);
    // Starts bringing the first slot a key of this hash is looked up in towards the processor, for a lookup a
    // little later.
    void Prefetch(std::uint64_t hash) const;

    // The entry filed under `hash` for which `holds(entry)` is true, if any.
    template <class Holds>
    std::optional<std::uint32_t> Find(std::uint64_t hash, Holds holds) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        const std::uint64_t held = slots_[Probe(hash, holds)];
        return held == 0 ? std::nullopt : std::optional(static_cast<std::uint32_t>(held) - 1);
    }

    // The entry filed under `hash` for which `holds(entry)` is true, and false; when there is none, `next` is
    // filed under it and returned, with true.
    template <class Holds>
    std::pair<std::uint32_t, bool> FindOrAdd(std::uint64_t hash, std::uint32_t next, Holds holds) {
        Reserve(static_cast<std::size_t>(next) + 1);
        std::uint64_t& slot = slots_[Probe(hash, holds)];
        if (slot != 0) {
            return {static_cast<std::uint32_t>(slot) - 1, false};
        }
        slot = (hash << 32) | (next + 1);
        return {next, true};
    }

  private:
    // The slot of the entry filed under `hash` that `holds`, or else the free slot it would go in.
    template <class Holds>
    std::size_t Probe(std::uint64_t hash, Holds& holds) const {
        const auto fingerprint = static_cast<std::uint32_t>(hash);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = fingerprint & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t held = slots_[slot];
            if (held == 0 || (static_cast<std::uint32_t>(held >> 32) == fingerprint &&
                              holds(static_cast<std::uint32_t>(held) - 1))) {
                return slot;
            }
        }
    }
    void Grow(std::size_t slots);

    // The key's hash (its low half) in the high half and its entry + 1 in the low half, 0 for a free slot; a
    // power of two long.
    std::vector<std::uint64_t> slots_;
};

}  // namespace rules
