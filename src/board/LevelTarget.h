#pragma once

#include <cstdint>
#include <vector>

#include "rules/BoardTypes.h"

// One target cake of a level. Its layers are listed top layer first.
struct LevelTarget {
    // The order card's number; in Ordered levels also the target's place in the required order, from 0.
    std::int32_t targetID = 0;
    // The layer identifier of each entry of stackLayerColorType, in the same order. Derived by
    // LevelSO::Validate.
    std::vector<std::int32_t> cakeIDs;
    // The authored colours, top layer first.
    std::vector<ColorType> stackLayerColorType;
    // Index-aligned with cakeIDs: whether that layer must be plain or a candy layer. May hold more entries
    // than cakeIDs; only the first cakeIDs.size() are read.
    std::vector<StackLayerUpgrade> stackLayerUpgrades;
};
