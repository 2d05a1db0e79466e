#pragma once

#include <optional>

#include "rules/RulesTypes.h"

class Level;

// The board of a level being played, as the rules core plays it (Level::ReadBoardState), only when it is at
// rest: none while a layer is still flying, landing or closing a gap, a plate is finishing a cake or three
// equal layers on a merging plate wait for their merge.
std::optional<rules::BoardState> LiveBoardState(const Level& level);
