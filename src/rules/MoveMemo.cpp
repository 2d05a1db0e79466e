/*
 * Maps a move to its outcome through parallel vectors: slots_ gives an index, which moves_
 * confirms and outcomes_ answers.
 */
#include "rules/MoveMemo.h"

namespace rules {

std::uint64_t MoveMemo::Hash(const Move& move) {
    std::uint64_t hash = static_cast<std::uint64_t>(move.from) << 32 | move.to;
    // Order and merge flag share one number, order 3 with merging giving 7, so different pairs
    // stay distinct here.
    hash ^=
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(move.order)) << 1 | (move.toMerges ? 1 : 0)) *
        0x9E3779B97F4A7C15ull;
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 31);
}

std::optional<MoveMemo::Outcome> MoveMemo::Find(const Move& move) const {
    const auto found = slots_.Find(Hash(move), [&](std::uint32_t entry) { return moves_[entry] == move; });
    if (!found) {
        return std::nullopt;
    }
    return outcomes_[*found];
}

void MoveMemo::Remember(const Move& move, const Outcome& outcome) {
    // Checked before FindOrAdd, which files the new number at once: a slot without its move would
    // make later comparisons read past moves_.
    if (moves_.size() >= capacity_) {
        return;
    }
    const auto next = static_cast<std::uint32_t>(moves_.size());
    if (slots_.FindOrAdd(Hash(move), next, [&](std::uint32_t entry) { return moves_[entry] == move; })
            .second) {
        moves_.push_back(move);
        outcomes_.push_back(outcome);
    }
}

}  // namespace rules
