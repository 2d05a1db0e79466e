#include "rules/Solver.h"

#include <algorithm>
#include <optional>
#include <string>

#include "rules/BoardKey.h"
#include "rules/CompletionRules.h"
#include "rules/MoveMemo.h"
#include "rules/MoveRules.h"
#include "rules/StateTable.h"

namespace rules {

namespace {

// Moves remembered at most, some 40 bytes each: no more than the boards the search may keep.
constexpr std::uint64_t MOVE_MEMO_CAPACITY = std::uint64_t{1} << 22;

// What the search needs to know of a plate, by the number BoardKey gives it, worked out the first time a
// plate like it is met.
struct PlateFacts {
    bool known = false;
    bool empty = false;
    // It holds a target cake, which the next check will find whatever the move.
    bool holdsCake = false;
    // The stack orders a tap lifts a group at, bottom up; where two orders lift the same group, the lower.
    std::vector<std::int32_t> orders;
};

// The moves from `start` through the boards of `path` (keys, in order) to a win.
std::vector<Move> MovesAlong(const BoardState& start, BoardKey& keys, const std::vector<std::string>& path) {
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

// The keys of the boards one board leads to, in the order its moves were tried, kept until they are filed
// together: the table's slots for the first are fetched from memory while the later ones are being made.
class ChildKeys {
  public:
    void Clear() {
        keys_.clear();
        hashes_.clear();
    }

    void Add(std::string_view key, const StateTable& table) {
        length_ = key.size();
        keys_.append(key);
        hashes_.push_back(HashKey(key));
        table.Prefetch(hashes_.back());
    }

    std::size_t size() const { return hashes_.size(); }
    std::string_view Key(std::size_t i) const { return std::string_view(keys_).substr(i * length_, length_); }
    std::uint64_t Hash(std::size_t i) const { return hashes_[i]; }

  private:
    std::size_t length_ = 0;
    std::string keys_;
    std::vector<std::uint64_t> hashes_;
};

// One breadth-first search from a board, depth after depth; each depth's new boards take the next indices
// of the table, so a depth is the range of indices between two marks.
class Search {
  public:
    Search(const BoardState& start, const SolveOptions& options)
        : start_(start),
          options_(options),
          keys_(start),
          goal_(start.level->stackWinAmount),
          memoUsable_(start.level->levelType != LevelType::Ordered),
          memo_(static_cast<std::size_t>(std::min(options.maxStates, MOVE_MEMO_CAPACITY))),
          table_(keys_.KeyLength()) {
        for (const Plate& plate : start.plates) {
            mergeEnabled_.push_back(plate.mergeEnabled);
        }
        if (keys_.PlatesInterchangeable()) {
            // Key order: the merging plates first.
            std::stable_partition(mergeEnabled_.begin(), mergeEnabled_.end(),
                                  [](bool merges) { return merges; });
        }
        numbers_.resize(mergeEnabled_.size());
    }

    SolveResult Run() {
        if (start_.won) {
            result_.solvable = true;
            return result_;
        }
        keys_.Encode(start_, key_);
        table_.Insert(key_, StateTable::NO_PARENT);
        if (start_.lost) {
            return Finish();
        }
        std::uint32_t depthStart = 0;
        for (std::int32_t depth = 0; depth < start_.StepsLeft(); ++depth) {
            const auto depthEnd = static_cast<std::uint32_t>(table_.size());
            if (depthStart == depthEnd) {
                break;
            }
            // The boards of the last step the budget allows can only be looked at for a win.
            const bool lastStep = depth + 1 == start_.StepsLeft();
            for (std::uint32_t index = depthStart; index < depthEnd; ++index) {
                if (options_.stop != nullptr && options_.stop->load(std::memory_order_relaxed)) {
                    result_.complete = false;
                    return Finish();
                }
                if (Expand(index, depth, lastStep) || !result_.complete) {
                    return Finish();
                }
            }
            depthStart = depthEnd;
        }
        return Finish();
    }

  private:
    // Files the boards one move from board `index`, reached at `depth`; whether a move from it won. Clears
    // `complete` when the cap on states stopped it.
    bool Expand(std::uint32_t index, std::int32_t depth, bool lastStep) {
        const std::string_view parentKey = table_.KeyOf(index);
        const std::int32_t count = BoardKey::CountOf(parentKey);
        steps_ = start_.currentSteps + depth;
        decoded_ = false;
        bool holdsCake = false;
        for (std::size_t p = 0; p < numbers_.size(); ++p) {
            numbers_[p] = BoardKey::PlateNumberAt(parentKey, p);
            holdsCake = FactsOf(parentKey, p).holdsCake || holdsCake;
        }
        // A plate that finishes a cake at the next check changes the board whatever the move.
        const bool useMemo = memoUsable_ && !holdsCake;
        children_.Clear();
        const auto plates = static_cast<std::int32_t>(numbers_.size());
        for (std::int32_t from = 0; from < plates; ++from) {
            const std::vector<std::int32_t>& orders =
                FactsOf(parentKey, static_cast<std::size_t>(from)).orders;
            table_.Reserve(children_.size() + orders.size() * numbers_.size());
            for (const std::int32_t order : orders) {
                std::optional<LiftGroup> group;
                for (std::int32_t to = 0; to < plates; ++to) {
                    if (!WorthTrying(from, to)) {
                        continue;
                    }
                    ++result_.boardsGenerated;
                    const MoveMemo::Move move{.from = numbers_[static_cast<std::size_t>(from)],
                                              .to = numbers_[static_cast<std::size_t>(to)],
                                              .order = order,
                                              .toMerges = mergeEnabled_[static_cast<std::size_t>(to)]};
                    if (const auto known = useMemo ? memo_.Find(move) : std::nullopt) {
                        if (!lastStep) {
                            keys_.EncodeAfterMove(parentKey, count, from, known->from, to, known->to, key_);
                            children_.Add(key_, table_);
                        }
                        continue;
                    }
                    const BoardState& parent = Parent(parentKey);
                    if (!group) {
                        group = Lift(parent, from, order);
                    }
                    child_ = parent;
                    ApplyLift(child_, *group, to, nullptr);
                    if (child_.won) {
                        // The boards found before the win were filed before it was found.
                        if (FileChildren(index)) {
                            result_.solvable = true;
                            result_.moves = MovesTo(index);
                        }
                        return true;
                    }
                    // A count past the goal can never come back to it.
                    if (lastStep || child_.lost || child_.matchingListsCount > goal_) {
                        continue;
                    }
                    if (child_.matchingListsCount == count) {
                        const MoveMemo::Outcome outcome{
                            .from = keys_.PlateNumber(child_.plates[static_cast<std::size_t>(from)]),
                            .to = keys_.PlateNumber(child_.plates[static_cast<std::size_t>(to)])};
                        if (useMemo) {
                            memo_.Remember(move, outcome);
                        }
                        keys_.EncodeAfterMove(parentKey, count, from, outcome.from, to, outcome.to, key_);
                    } else {
                        keys_.Encode(child_, key_);
                    }
                    children_.Add(key_, table_);
                }
            }
        }
        FileChildren(index);
        return false;
    }

    // The board being expanded, read from its key the first time a move from it has to be played out.
    const BoardState& Parent(std::string_view key) {
        if (!decoded_) {
            keys_.Decode(key, steps_, parent_);
            decoded_ = true;
        }
        return parent_;
    }

    const PlateFacts& FactsOf(std::string_view key, std::size_t place) {
        const std::uint32_t number = numbers_[place];
        if (number >= facts_.size()) {
            facts_.resize(number + 1);
        }
        PlateFacts& facts = facts_[number];
        if (facts.known) {
            return facts;
        }
        const BoardState& board = Parent(key);
        const Plate& plate = board.plates[place];
        facts.known = true;
        facts.empty = plate.layers.empty();
        facts.holdsCake = MatchingTarget(plate, *board.level, board.matchingListsCount) >= 0;
        std::vector<std::vector<std::int32_t>> lifted;
        for (const Layer& layer : plate.layers) {
            LiftGroup group = Lift(board, static_cast<std::int32_t>(place), layer.stackOrder);
            if (group.Lifted() && std::find(lifted.begin(), lifted.end(), group.layers) == lifted.end()) {
                facts.orders.push_back(layer.stackOrder);
                lifted.push_back(std::move(group.layers));
            }
        }
        return facts;
    }

    // Whether dropping on `to` could give a board that dropping on an earlier plate does not: of plates that
    // can change places, empty ones are all alike.
    bool WorthTrying(std::int32_t from, std::int32_t to) const {
        if (to == from) {
            return false;
        }
        if (!keys_.PlatesInterchangeable() || !facts_[numbers_[static_cast<std::size_t>(to)]].empty) {
            return true;
        }
        for (std::int32_t earlier = 0; earlier < to; ++earlier) {
            const auto e = static_cast<std::size_t>(earlier);
            if (earlier != from && facts_[numbers_[e]].empty &&
                mergeEnabled_[e] == mergeEnabled_[static_cast<std::size_t>(to)]) {
                return false;
            }
        }
        return true;
    }

    // Files the boards made from board `parent` so far, in order; false, with `complete` cleared, when the
    // cap on states stopped the search among them.
    bool FileChildren(std::uint32_t parent) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (table_.Insert(children_.Key(i), children_.Hash(i), parent).second &&
                table_.size() >= options_.maxStates) {
                result_.complete = false;
                return false;
            }
        }
        return true;
    }

    // The moves from the start to board `last`, and on to a win from there.
    std::vector<Move> MovesTo(std::uint32_t last) {
        std::vector<std::string> path;
        for (std::uint32_t at = last; at != 0; at = table_.ParentOf(at)) {
            path.emplace_back(table_.KeyOf(at));
        }
        std::reverse(path.begin(), path.end());
        return MovesAlong(start_, keys_, path);
    }

    SolveResult Finish() {
        result_.statesExplored = table_.size();
        return result_;
    }

    const BoardState& start_;
    const SolveOptions& options_;
    BoardKey keys_;
    const std::int32_t goal_;
    // In an Ordered level a plate finishes a cake or not by the count of cakes, which a move's plates do not
    // show.
    const bool memoUsable_;
    MoveMemo memo_;
    StateTable table_;
    // In key order.
    std::vector<bool> mergeEnabled_;
    std::vector<PlateFacts> facts_;
    SolveResult result_;
    ChildKeys children_;
    std::string key_;
    // The board being expanded: its plates' numbers in key order, its steps, and itself once decoded.
    std::vector<std::uint32_t> numbers_;
    std::int32_t steps_ = 0;
    bool decoded_ = false;
    BoardState parent_;
    BoardState child_;
};

}  // namespace

SolveResult Solve(const BoardState& start, const SolveOptions& options) {
    return Search(start, options).Run();
}

}  // namespace rules
