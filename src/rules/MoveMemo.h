#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/HashSlots.h"

// What a move did to the two plates it touched, remembered by the numbers BoardKey gives plates. A move that
// finishes no cake changes nothing but the plate it lifts from and the plate it drops on, and how it changes
// them depends on what those two hold, the layer tapped and whether the plate dropped on merges: in a level
// whose targets do not depend on the count of cakes, nothing else. So the search works such a move out once
// and from then on only looks it up.
namespace rules {

class MoveMemo {
  public:
    struct Move {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::int32_t order = 0;
        bool toMerges = true;

        bool operator==(const Move&) const = default;
    };
    // The numbers of the two plates after the move.
    struct Outcome {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
    };

    // Remembers at most this many moves; later ones are worked out each time.
    explicit MoveMemo(std::size_t capacity) : capacity_(capacity) {}

    std::optional<Outcome> Find(const Move& move) const;
    void Remember(const Move& move, const Outcome& outcome);
    std::size_t size() const { return moves_.size(); }

  private:
    static std::uint64_t Hash(const Move& move);

    std::size_t capacity_;
    std::vector<Move> moves_;
    std::vector<Outcome> outcomes_;
    HashSlots slots_;
};

}  // namespace rules
