#pragma once

#include <string>

#include "rules/BoardTypes.h"

// Settings every level shares.
struct GameplaySettingsSO {
    static constexpr const char* DEFAULT_NAME = "GameplayData";

    std::string name = DEFAULT_NAME;
    // The height of one cake layer. Merges and finished cakes assume CAKE_LAYER_HEIGHT, so keep it so.
    float cakeLayerHeight = CAKE_LAYER_HEIGHT;
};
