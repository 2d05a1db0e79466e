#include "rules/Solver.h"

#include <algorithm>
#include <string>

#include "rules/BoardKey.h"
#include "rules/MoveRules.h"
#include "rules/StateTable.h"

namespace rules {

namespace {

// The distinct groups a tap can lift from each plate. Plates that are alike lift alike groups, so of
// interchangeable empty plates only the first is a target.
class MoveGenerator {
  public:
    explicit MoveGenerator(bool platesInterchangeable) : platesInterchangeable_(platesInterchangeable) {}

    const std::vector<LiftGroup>& GroupsOf(const BoardState& state) {
        groups_.clear();
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(state.plates.size()); ++p) {
            const std::size_t firstOfPlate = groups_.size();
            for (const Layer& layer : state.plates[static_cast<std::size_t>(p)].layers) {
                LiftGroup group = Lift(state, p, layer.stackOrder);
                const bool seen =
                    std::any_of(groups_.begin() + static_cast<std::ptrdiff_t>(firstOfPlate), groups_.end(),
                                [&group](const LiftGroup& other) { return other.layers == group.layers; });
                if (group.Lifted() && !seen) {
                    groups_.push_back(std::move(group));
                }
            }
        }
        return groups_;
    }

    // Whether dropping on `target` could give a board that dropping on an earlier plate does not.
    bool WorthTrying(const BoardState& state, std::int32_t from, std::int32_t target) const {
        if (target == from) {
            return false;
        }
        const Plate& plate = state.plates[static_cast<std::size_t>(target)];
        if (!platesInterchangeable_ || !plate.layers.empty()) {
            return true;
        }
        for (std::int32_t earlier = 0; earlier < target; ++earlier) {
            const Plate& other = state.plates[static_cast<std::size_t>(earlier)];
            if (earlier != from && other.layers.empty() && other.mergeEnabled == plate.mergeEnabled) {
                return false;
            }
        }
        return true;
    }

  private:
    bool platesInterchangeable_;
    std::vector<LiftGroup> groups_;
};

// The moves from `start` through the boards of `path` (keys, in order) to a win.
std::vector<Move> MovesAlong(const BoardState& start, const BoardKey& keys,
                             const std::vector<std::string>& path) {
    std::vector<Move> moves;
    BoardState state = start;
    std::string key;
    for (std::size_t step = 0; step <= path.size(); ++step) {
        for (const Move& move : LegalMoves(state)) {
            BoardState next = state;
            ApplyInPlace(next, move, nullptr);
            if (step == path.size() ? next.won : (keys.Encode(next, key), key == path[step])) {
                moves.push_back(move);
                state = std::move(next);
                break;
            }
        }
    }
    return moves;
}

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
    SolveResult result;
    if (start.won) {
        result.solvable = true;
        return result;
    }
    const BoardKey keys(start);
    StateTable table;
    std::string key;
    keys.Encode(start, key);
    table.Insert(key, StateTable::NO_PARENT);
    result.statesExplored = 1;
    if (start.lost) {
        return result;
    }

    MoveGenerator generator(keys.PlatesInterchangeable());
    const std::int32_t goal = start.level->stackWinAmount;
    std::vector<std::uint32_t> frontier{0};
    std::vector<std::uint32_t> next;
    PlateKeys parentPlates;
    BoardState parent;
    BoardState child;
    for (std::int32_t depth = 0; depth < start.StepsLeft() && !frontier.empty(); ++depth) {
        // The boards of the last step the budget allows can only be looked at for a win.
        const bool lastStep = depth + 1 == start.StepsLeft();
        for (const std::uint32_t index : frontier) {
            if (options.stop != nullptr && options.stop->load(std::memory_order_relaxed)) {
                result.statesExplored = table.size();
                result.complete = false;
                return result;
            }
            keys.Decode(table.KeyOf(index), start.currentSteps + depth, parent);
            if (!lastStep) {
                keys.EncodePlates(parent, parentPlates);
            }
            for (const LiftGroup& group : generator.GroupsOf(parent)) {
                for (std::int32_t target = 0; target < static_cast<std::int32_t>(parent.plates.size());
                     ++target) {
                    if (!generator.WorthTrying(parent, group.plate, target)) {
                        continue;
                    }
                    child = parent;
                    ApplyLift(child, group, target, nullptr);
                    ++result.boardsGenerated;
                    if (child.won) {
                        std::vector<std::string> path;
                        for (std::uint32_t at = index; at != 0; at = table[at].parent) {
                            path.emplace_back(table.KeyOf(at));
                        }
                        std::reverse(path.begin(), path.end());
                        result.solvable = true;
                        result.moves = MovesAlong(start, keys, path);
                        result.statesExplored = table.size();
                        return result;
                    }
                    // A count past the goal can never come back to it.
                    if (lastStep || child.lost || child.matchingListsCount > goal) {
                        continue;
                    }
                    if (child.matchingListsCount == parent.matchingListsCount) {
                        keys.EncodeAfterMove(child, parentPlates, group.plate, target, key);
                    } else {
                        keys.Encode(child, key);
                    }
                    if (table.Insert(key, index).second) {
                        next.push_back(static_cast<std::uint32_t>(table.size() - 1));
                        if (table.size() >= options.maxStates) {
                            result.statesExplored = table.size();
                            result.complete = false;
                            return result;
                        }
                    }
                }
            }
        }
        frontier.swap(next);
        next.clear();
    }
    result.statesExplored = table.size();
    return result;
}

}  // namespace rules
