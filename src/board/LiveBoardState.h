#pragma once

#include <optional>

#include "rules/RulesTypes.h"

class Level;

// The board of a level being played, as the rules core plays it: every layer still on a plate with what play
// has made of it, the steps used and the cakes finished. Only a board at rest can be read so: none while a
// layer is still flying, landing or closing a gap, a plate is finishing a cake or three equal layers on a
// merging plate wait for their merge.
std::optional<rules::BoardState> LiveBoardState(const Level& level);
