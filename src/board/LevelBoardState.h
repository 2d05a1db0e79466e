#pragma once

#include "board/LevelDescription.h"
#include "board/LevelTarget.h"
#include "rules/RulesTypes.h"

// A checked level as the rules core plays it, at the start of an attempt: the data the authoring refresh
// derives when the level is laid out (layer ids in the order of the board's list of all layers, plate by
// plate and bottom first; identifiers from colours; lock groups from whole plates) and the targets, budget,
// type and goal of its definition.
rules::BoardState BoardStateOf(const LevelDescription& level);

// A target as the rules core reads it: an upgrade for each of its layers, plain where the level lists none.
rules::Target RulesTargetOf(const LevelTarget& target);
