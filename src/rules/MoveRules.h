#pragma once

#include <cstdint>
#include <vector>

#include "rules/RulesEvents.h"
#include "rules/RulesTypes.h"

// Taps and moves: what a tap lifts, every move a player can make, and what a move does to the board.
namespace rules {

// The group a tap on the layer of stack order `order` of `plate` lifts: that layer and those above it, and
// for a locked layer also the members of its lock group below it still on this plate. Or why nothing lifts.
LiftGroup Lift(const BoardState& state, std::int32_t plate, std::int32_t order);

// Every (plate, order) that lifts something, bottom up, times every other plate, in plate order. None once
// the level is won or lost.
std::vector<Move> LegalMoves(const BoardState& state);
// The same into `moves` (cleared first), for callers that reuse one list.
void LegalMoves(const BoardState& state, std::vector<Move>& moves);

struct ApplyResult {
    // Refusal::None when the move was made.
    Refusal refusal = Refusal::None;
    BoardState state;
    std::vector<Event> events;

    bool Applied() const { return refusal == Refusal::None; }
};

// The board after the move, once everything it set off has come to rest (merges resolved, finished cakes
// handed over), with the events in order. A refused move leaves the state as it was and has no events.
ApplyResult Apply(const BoardState& state, const Move& move);

// Puts a lifted group down on plate `target`, in place; the state is changed only when the move is made.
Refusal ApplyLift(BoardState& state, const LiftGroup& group, std::int32_t target, std::vector<Event>* events);

// Apply in place: the state is changed only when the move is made; events are appended when given.
Refusal ApplyInPlace(BoardState& state, const Move& move, std::vector<Event>* events);

}  // namespace rules
