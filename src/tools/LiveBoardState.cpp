/*
 * Rebuilds a rules board from a level in play. It starts from the board of the level's definition,
 * then replaces the plates with what the live plates hold and overwrites the step and matching
 * counts, so everything else stays as defined.
 */
#include "tools/LiveBoardState.h"

#include <algorithm>

#include "board/Level.h"
#include "board/LevelBoardState.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"

namespace torte {
namespace {

// The id is passed in because it is the layer's index in the level's list, which the caller has
// just looked up.
rules::Layer RulesLayerOf(const StackLayer& layer, std::int32_t id) {
    rules::Layer state;
    state.id = id;
    state.layerID = layer.layerID;
    state.upgrade = layer.stackLayerUpgrade;
    state.kind = layer.stackLayerType;
    state.stackOrder = layer.currentStackOrder;
    state.lockAmount = layer.lockAmount;
    state.beeNumber = layer.beeNumber;
    state.canBePicked = layer.canBePicked;
    state.finished = layer.isFinishedStack;
    return state;
}

}  // namespace

rules::BoardState LiveBoardState(const Level& level, const LevelDescription& description) {
    rules::BoardState state = BoardStateOf(description);
    state.plates.clear();
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        rules::Plate& rulesPlate = state.plates.emplace_back();
        // The empty plate has already been added, so a missing one keeps its number and the plates
        // after it do not shift.
        if (!plate) {
            continue;
        }
        rulesPlate.mergeEnabled = plate->mergeEnabled;
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            const auto listed = std::find(level.stackLayers.begin(), level.stackLayers.end(), layer);
            // Such a layer has no usable index to serve as its id, so it is left out.
            if (!layer || listed == level.stackLayers.end()) {
                continue;
            }
            rulesPlate.layers.push_back(
                RulesLayerOf(*layer, static_cast<std::int32_t>(listed - level.stackLayers.begin())));
            // A finished cake still on its plate is on its way out: nothing more completes there.
            rulesPlate.mayComplete = rulesPlate.mayComplete && !layer->isFinishedStack;
        }
    }
    state.currentSteps = level.currentSteps;
    state.matchingListsCount = level.matchingListsCount;
    return state;
}

}  // namespace torte
