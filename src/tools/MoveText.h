#pragma once

#include <string>

#include "rules/RulesTypes.h"

namespace torte {

// A move as a person reads it: "lift plate 2 layer 3 -> plate 0" (plates by number from 0, layers by stack
// order from 1, the bottom one).
std::string MoveText(const rules::Move& move);

}  // namespace torte
