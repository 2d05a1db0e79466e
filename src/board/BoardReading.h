#pragma once

#include <cstdint>
#include <vector>

#include "rules/RulesTypes.h"

class StackLayer;

// The board of a level being played, read as the rules core plays it: every layer on a plate with what play
// has made of it, the steps used and the cakes finished. Layers are named by their place in the level's list
// of every layer, as the level tools name them; a layer on a plate that the list lacks is named after the
// listed ones.
struct BoardReading {
    rules::BoardState state;
    // The layer of each id, so that what the rules core decides can be shown on it.
    std::vector<StackLayer*> layers;

    StackLayer& LayerOf(std::int32_t id) const { return *layers[static_cast<std::size_t>(id)]; }
};
