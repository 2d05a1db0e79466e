#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "rules/RulesTypes.h"

// The fewest moves that win a level within its remaining step budget.
namespace rules {

struct SolveOptions {
    // The search stops, undecided, once it has kept this many boards: some 70 bytes each on ten plates, and
    // as much again at most for the moves it remembers.
    std::uint64_t maxStates = 5'000'000;
    // When given, the search stops, undecided, soon after another thread sets it.
    const std::atomic<bool>* stop = nullptr;
};

struct SolveResult {
    // A win fits the remaining budget; `moves` is then a shortest one.
    bool solvable = false;
    std::vector<Move> moves;
    // Distinct states the search reached.
    std::uint64_t statesExplored = 0;
    // Boards the search made by a move, seen before or not.
    std::uint64_t boardsGenerated = 0;
    // False when maxStates stopped the search before it decided.
    bool complete = true;
};

// Breadth-first over the boards at rest, each board once. Deterministic for a given `stop`, runs on the
// calling thread, reads no clock. A move that finishes no cake is played out once for each pair of plates it
// joins and looked up after that.
SolveResult Solve(const BoardState& state, const SolveOptions& options = {});

}  // namespace rules
