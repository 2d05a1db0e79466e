#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineTypes.h"
#include "flow/GameManager.h"
#include "rules/BoardTypes.h"

namespace engine {
class Engine;
}

namespace torte {

// One layer of the level, at its place in the level's list of every layer.
struct LayerSighting {
    // False once a merge has destroyed it.
    bool alive = false;
    std::int32_t layerID = 0;
    StackLayerUpgrade upgrade = StackLayerUpgrade::Default;
    bool finished = false;
    // How many places on the plates hold it: a layer in play is on exactly one plate, once.
    int placesOnPlates = 0;
};

// What a long run of random input checks the game against after every move: the coarse state, the board
// and the player's progress, read straight from the running game.
struct GameObservation {
    // Unscaled seconds since this boot began.
    double time = 0.0;
    // The game manager of the main scene being played, null while none is live.
    engine::ObjectId manager;
    GameManager::GameState state = GameManager::GameState::Menu;
    // The level being offered or played, null while none has loaded.
    engine::ObjectId level;
    std::int32_t currentSteps = 0;
    std::int32_t maximumSteps = 0;
    // In the order of the level's list of every layer.
    std::vector<LayerSighting> layers;
    // Places on the plates that hold a destroyed layer or one that is not among the level's layers.
    int strayPlaces = 0;
    std::int32_t coins = 0;
    // The stored level number as the game reads it (the first level when none is stored).
    std::int32_t storedLevelNumber = 0;

    static GameObservation Of(engine::Engine& engine);
};

}  // namespace torte
