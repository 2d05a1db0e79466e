#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/RulesTypes.h"

namespace torte {

// The rules a level puts in play, by the names the level tools print, in this order: "merges" (its winning
// line merges layers), "candyTargets", "ordered", "challenge", "mergeDisabled" (a plate never merges),
// "overfullPlates" (a plate starts with, or the winning line puts on one, more layers than it holds
// comfortably), "locks", "doubleLocks", "keys", "bees". `winningLine` may be empty.
std::vector<std::string> LevelMechanics(const rules::BoardState& start,
                                        std::span<const rules::Move> winningLine);

}  // namespace torte
