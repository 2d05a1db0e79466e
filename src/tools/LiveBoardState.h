#pragma once

#include "board/LevelDescription.h"
#include "rules/RulesTypes.h"

class Level;

namespace torte {

// The board being played, at rest between two moves, as the rules core plays on from it: what the level
// fixes for the whole attempt from its definition, the plates, steps and finished cakes as the game has
// them now. Layers are named by their place in the level's list of every layer, as the level tools name
// them.
rules::BoardState LiveBoardState(const Level& level, const LevelDescription& description);

}  // namespace torte
