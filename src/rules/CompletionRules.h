#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/RulesEvents.h"
#include "rules/RulesTypes.h"

// Which plates hold finished cakes, and what finishing them sets off over the board.
namespace rules {

// Whether the layers (bottom first) are exactly the target cake: same count and, position by position, the
// upgrade and then the layerID the target (top first) names.
bool HoldsCake(std::span<const Layer> layers, const Target& target);

// The index of the first target the plate completes at a check that began with `completedCakes` finished,
// or -1: a plate finishing a cake is not tested, and an Ordered level only accepts the target whose
// targetID equals completedCakes.
std::int32_t MatchingTarget(const Plate& plate, const LevelRules& level, std::int32_t completedCakes);

struct CompletedCake {
    std::int32_t plate = 0;
    std::int32_t target = 0;
};

// Every plate that completes a cake at this check, in plate order, each with the target it matched.
std::vector<CompletedCake> FindCompletedCakes(const BoardState& state);

// The board-wide check after a drop: marks the cakes found as finishing, counts them (an Ordered level counts
// one a check), uses their keys, counts the bees down once and tests the win. Appends its events when
// `events` is given. Returns whether it found any cake.
bool CheckCompleteCakes(BoardState& state, std::vector<Event>* events);

// Hands every finishing cake over: its plate is emptied and may complete a cake again.
void ClearFinishedPlates(BoardState& state, std::vector<Event>* events);

}  // namespace rules
