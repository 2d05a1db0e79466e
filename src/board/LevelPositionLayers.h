#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "engine/Ref.h"

class StackPosition;

// The authored colours that start on one plate, bottom layer first.
struct LevelPositionLayers {
    engine::Ref<StackPosition> stackPosition;
    std::vector<ColorType> stackLayerColorType;
};
