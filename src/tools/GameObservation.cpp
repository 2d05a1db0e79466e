/*
 * Takes a snapshot of the running game as plain values, so that it can still be compared with a
 * later one after the game has moved on. Of reads the time, the game manager, the saved coins and
 * the stored level number, and hands the current level, when there is one, to ObserveBoard. That
 * walks the level's list of layers first, making one sighting per entry, and then the plates,
 * which add to the counts in those sightings. With no manager or level, the defaults stay in
 * place.
 */
#include "tools/GameObservation.h"

#include <algorithm>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"
#include "flow/CurrencyManager.h"
#include "flow/LevelManager.h"
#include "tools/GameLookup.h"

namespace torte {
namespace {

void ObserveBoard(const Level& level, GameObservation& seen) {
    seen.level = level.id();
    seen.currentSteps = level.currentSteps;
    seen.maximumSteps = level.maximumSteps;
    seen.layers.reserve(level.stackLayers.size());
    for (const engine::Ref<StackLayer>& reference : level.stackLayers) {
        LayerSighting sighting;
        if (const StackLayer* layer = reference.get()) {
            sighting.alive = true;
            sighting.layerID = layer->layerID;
            sighting.upgrade = layer->stackLayerUpgrade;
            sighting.finished = layer->isFinishedStack;
        }
        // A destroyed layer still gets a sighting, so an index here is the same index in the
        // level's list, which the count below relies on.
        seen.layers.push_back(sighting);
    }
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        if (plate.get() == nullptr) {
            continue;
        }
        for (const engine::Ref<StackLayer>& held : plate->GetStackLayers()) {
            const auto found = std::find_if(level.stackLayers.begin(), level.stackLayers.end(),
                                            [&held](const engine::Ref<StackLayer>& layer) {
                                                // Null entries in the list never match, so a plate
                                                // place holding a destroyed layer counts as stray.
                                                return layer.get() != nullptr && layer == held;
                                            });
            if (found == level.stackLayers.end()) {
                ++seen.strayPlaces;
            } else {
                ++seen.layers[static_cast<std::size_t>(found - level.stackLayers.begin())].placesOnPlates;
            }
        }
    }
}

}  // namespace

GameObservation GameObservation::Of(engine::Engine& engine) {
    GameObservation seen;
    seen.time = engine.time().unscaledTime();
    if (const GameManager* game = GameManager::instance()) {
        seen.manager = game->id();
        seen.state = game->currentState;
    }
    if (const Level* level = GameLookup::CurrentLevel()) {
        ObserveBoard(*level, seen);
    }
    seen.coins = engine.saves().GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0);
    seen.storedLevelNumber = Kestrel::LevelManager::StoredLevelNumber();
    return seen;
}

}  // namespace torte
