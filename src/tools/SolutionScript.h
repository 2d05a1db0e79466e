#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "rules/MoveRules.h"
#include "rules/RulesTypes.h"

namespace torte {

// Turns a line of moves into a `torte sim` script that plays it through the game: for every move a tap on
// the layer that lifts the group and a tap on the plate it goes to, then a wait until the board has come as
// far to rest as the next move needs; after the move that wins, a wait until the win screen shows (after one
// that spends the budget, until the loss). The waits come from the game's own timings, measured from the
// drop.
class SolutionScript final {
  public:
    // Added to every wait: the frames a tap takes and the rounding of simulated time.
    static constexpr double WAIT_MARGIN = 0.05;
    // After the tap that lifts a group: the lift's rise and swell, so that the tap on the target plate is
    // aimed past the lifted layers where they come to stand, not where they were a frame after the tap.
    static constexpr double LIFT_WAIT = 0.2;

    SolutionScript() = delete;

    // `platePositions` are where the level's plates stand, by plate index. Throws std::invalid_argument
    // when a move is refused from the state the earlier ones leave.
    static std::string Write(const rules::BoardState& start, std::span<const rules::Move> moves,
                             std::span<const glm::vec3> platePositions);

    // How long after the drop of `move` from `before` the next tap must wait; `result` is what the move did.
    static double RestSeconds(const rules::BoardState& before, const rules::Move& move,
                              const rules::ApplyResult& result, std::span<const glm::vec3> platePositions);
};

}  // namespace torte
