/*
 * Finds the plates whose layers make up a target cake and plays out what follows.
 * CheckCompleteCakes takes the whole list from FindCompletedCakes before changing anything, then
 * marks those plates, counts the cakes and uses their keys one by one, counts the bees down and
 * tests the win. A plate's mayComplete is false from that check until ClearFinishedPlates empties
 * it, and MatchingTarget refuses the plate meanwhile. Events are emitted in the order the changes
 * happen.
 */
#include "rules/CompletionRules.h"

#include <algorithm>

#include "rules/SpecialLayerRules.h"

namespace rules {

namespace {

// Copies the ids so that a CakeCompleted event keeps them after ClearFinishedPlates empties the
// plate.
std::vector<std::int32_t> IdsOf(const std::vector<Layer>& layers) {
    std::vector<std::int32_t> ids;
    ids.reserve(layers.size());
    for (const Layer& layer : layers) {
        ids.push_back(layer.id);
    }
    return ids;
}

// Every layer on the board, in the order of the level's list of all layers (by id), as the check walks it.
std::vector<Layer*> LayersInLevelOrder(BoardState& state) {
    // The pointers reach into the plates' own vectors and hold only while no layer is added or
    // removed.
    std::vector<Layer*> layers;
    for (Plate& plate : state.plates) {
        for (Layer& layer : plate.layers) {
            layers.push_back(&layer);
        }
    }
    std::sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) { return a->id < b->id; });
    return layers;
}

// The keys of a finished cake, from its top layer down, open every matching lock on the board.
void UseKeysOf(BoardState& state, const Plate& cake, std::vector<Event>* events) {
    std::vector<std::int32_t> keyLayers;
    for (auto layer = cake.layers.rbegin(); layer != cake.layers.rend(); ++layer) {
        if (state.Info(layer->id).hasKey) {
            keyLayers.push_back(layer->id);
        }
    }
    if (keyLayers.empty()) {
        return;
    }
    for (Layer* layer : LayersInLevelOrder(state)) {
        // Each key is tried on the layer as the key before left it, so one cake can open the same
        // layer more than once.
        for (const std::int32_t keyLayer : keyLayers) {
            const std::int32_t keyID = state.Info(keyLayer).keyID;
            const std::int32_t lock = LockOpenedBy(*layer, state.Info(layer->id), keyID);
            if (lock == 0) {
                continue;
            }
            OpenLock(*layer);
            Emit(events,
                 KeySent{.keyLayer = keyLayer, .keyID = keyID, .lockedLayer = layer->id, .lock = lock});
            Emit(events,
                 LockOpened{
                     .layer = layer->id, .lock = lock, .kind = layer->kind, .lockAmount = layer->lockAmount});
        }
    }
}

void CountBeesDown(BoardState& state, std::vector<Event>* events) {
    for (Layer* layer : LayersInLevelOrder(state)) {
        const BeeCountdown countdown = AnyCakeCompleted(*layer);
        if (countdown.counted) {
            Emit(events, BeesCounted{.layer = layer->id, .beeNumber = layer->beeNumber});
        }
        if (countdown.freed) {
            Emit(events, BeesFreed{.layer = layer->id});
        }
    }
}

}  // namespace

bool HoldsCake(std::span<const Layer> layers, const Target& target) {
    const std::size_t count = target.cakeIDs.size();
    // Without the zero test an empty plate would complete a target that names no layers.
    if (count == 0 || layers.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Plates run bottom first and targets top first: in a cake of three, layer 0 is compared
        // with entry 2.
        const std::size_t wanted = count - 1 - i;
        if (layers[i].upgrade != target.upgrades[wanted] || layers[i].layerID != target.cakeIDs[wanted]) {
            return false;
        }
    }
    return true;
}

std::int32_t MatchingTarget(const Plate& plate, const LevelRules& level, std::int32_t completedCakes) {
    if (!plate.mayComplete) {
        return -1;
    }
    for (std::size_t t = 0; t < level.targets.size(); ++t) {
        const Target& target = level.targets[t];
        if (HoldsCake(plate.layers, target) &&
            (level.levelType != LevelType::Ordered || target.targetID == completedCakes)) {
            return static_cast<std::int32_t>(t);
        }
    }
    return -1;
}

std::vector<CompletedCake> FindCompletedCakes(const BoardState& state) {
    // Most plates hold as many layers as no target has.
    std::uint64_t targetSizes = 0;
    // Targets of 3 and 5 layers set bits 3 and 5, so a plate of 4 is passed over without a
    // comparison. Sizes of 63 and up share the last bit, and plates that tall go on to the full
    // test.
    for (const Target& target : state.level->targets) {
        targetSizes |= std::uint64_t{1} << std::min<std::size_t>(target.cakeIDs.size(), 63);
    }
    std::vector<CompletedCake> cakes;
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        const std::size_t size = state.plates[p].layers.size();
        if (size < 63 && ((targetSizes >> size) & 1) == 0) {
            continue;
        }
        const std::int32_t target = MatchingTarget(state.plates[p], *state.level, state.matchingListsCount);
        if (target >= 0) {
            cakes.push_back({.plate = static_cast<std::int32_t>(p), .target = target});
        }
    }
    return cakes;
}

bool CheckCompleteCakes(BoardState& state, std::vector<Event>* events) {
    const std::vector<CompletedCake> cakes = FindCompletedCakes(state);
    if (cakes.empty()) {
        return false;
    }
    for (const CompletedCake& cake : cakes) {
        Plate& plate = state.plates[static_cast<std::size_t>(cake.plate)];
        plate.mayComplete = false;
        for (Layer& layer : plate.layers) {
            layer.finished = true;
        }
    }
    // An Ordered level counts one cake a check: the others match the same place in the order, which the
    // first has taken. They are finished all the same.
    const std::int32_t lastMatchedID =
        state.level->targets[static_cast<std::size_t>(cakes.back().target)].targetID;
    for (const CompletedCake& cake : cakes) {
        const Plate& plate = state.plates[static_cast<std::size_t>(cake.plate)];
        // Take an Ordered level with 2 cakes finished and two plates matching targetID 2: the
        // first is counted and makes the count 3; the second finds 3 == 2 false, is not counted
        // and its keys stay unused. In other levels both count, ending at 4.
        const bool counted =
            state.level->levelType != LevelType::Ordered || state.matchingListsCount == lastMatchedID;
        if (counted) {
            ++state.matchingListsCount;
        }
        Emit(events,
             CakeCompleted{.plate = cake.plate,
                           .target = cake.target,
                           .targetID = state.level->targets[static_cast<std::size_t>(cake.target)].targetID,
                           .layers = IdsOf(plate.layers),
                           .counted = counted,
                           .matchingListsCount = state.matchingListsCount});
        if (counted) {
            UseKeysOf(state, plate, events);
        }
    }
    // Runs once however many cakes were found. Their plates are still full, so their layers are
    // visited too.
    CountBeesDown(state, events);
    if (state.matchingListsCount == state.level->stackWinAmount) {
        state.won = true;
        Emit(events, Won{});
    }
    return true;
}

// BoardKey writes neither mayComplete nor finished, so a board with finishing cakes has to pass
// through here before a key can stand for it.
void ClearFinishedPlates(BoardState& state, std::vector<Event>* events) {
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        Plate& plate = state.plates[p];
        if (!plate.mayComplete) {
            plate.layers.clear();
            plate.mayComplete = true;
            Emit(events, PlateCleared{.plate = static_cast<std::int32_t>(p)});
        }
    }
}

}  // namespace rules
