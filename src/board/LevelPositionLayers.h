#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "rules/BoardTypes.h"

class StackPosition;

// The authored colours that start on one plate, bottom layer first.
struct LevelPositionLayers {
    engine::Ref<StackPosition> stackPosition;
    std::vector<ColorType> stackLayerColorType;
};
