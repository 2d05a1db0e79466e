/*
 * Finds and merges runs of three on one plate, and blocks or frees its layers by how many it
 * holds. Layers are stored bottom first, so index 0 is the lowest. Merging shrinks the plate and
 * then reuses the check for removed layers, while the overflow rule serves a plate that has just
 * grown.
 */
#include "rules/StackRules.h"

#include <cstddef>

namespace rules {

LayerRun FindFirstThreeConsecutiveNumbers(std::span<const Layer> layers) {
    // Adding to i instead of subtracting from the unsigned size keeps plates of fewer than three
    // layers out of the loop.
    for (std::size_t i = 0; i + 2 < layers.size(); ++i) {
        if (layers[i].layerID == layers[i + 1].layerID && layers[i + 1].layerID == layers[i + 2].layerID) {
            return {.found = true,
                    .start = static_cast<std::int32_t>(i),
                    .end = static_cast<std::int32_t>(i + 2)};
        }
    }
    return {};
}

bool CanMerge(const Plate& plate) {
    return plate.mergeEnabled && plate.mayComplete;
}

MergeOutcome MergeFirstRun(Plate& plate) {
    if (!CanMerge(plate)) {
        return {};
    }
    const LayerRun run = FindFirstThreeConsecutiveNumbers(plate.layers);
    if (!run.found) {
        return {};
    }
    const auto start = static_cast<std::size_t>(run.start);
    // The identifiers are copied before the erase, which destroys the two upper layers and shifts
    // those above them down.
    MergeOutcome outcome{.merged = true,
                         .start = run.start,
                         .upgradedLayer = plate.layers[start].id,
                         .removedLayers = {plate.layers[start + 1].id, plate.layers[start + 2].id}};
    plate.layers[start].upgrade = StackLayerUpgrade::Candies;
    // The end of the range is exclusive: with layerIDs 7, 4, 4, 4 the start is 1, indexes 2 and 3
    // go, and 7, 4 remain.
    plate.layers.erase(plate.layers.begin() + run.start + 1, plate.layers.begin() + run.start + 3);
    // Must follow the erase, since it judges the plate by its new size.
    outcome.unblocked = CheckStackPosition(plate);
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        plate.layers[i].stackOrder = static_cast<std::int32_t>(i) + 1;
    }
    return outcome;
}

namespace {

// Every layer can be picked; whether one could not.
bool FreeEveryLayer(Plate& plate) {
    bool freed = false;
    for (Layer& layer : plate.layers) {
        // Read before the next line overwrites the flag.
        freed = freed || !layer.canBePicked;
        layer.canBePicked = true;
    }
    return freed;
}

}  // namespace

bool FitsComfortably(const Plate& plate) {
    return static_cast<std::int32_t>(plate.layers.size()) <= MAX_COMFORTABLE_LAYERS;
}

OverflowOutcome ApplyOverflowRule(Plate& plate) {
    if (FitsComfortably(plate)) {
        return {.unblocked = FreeEveryLayer(plate)};
    }
    for (std::int32_t i = 0; i < MAX_COMFORTABLE_LAYERS; ++i) {
        plate.layers[static_cast<std::size_t>(i)].canBePicked = false;
    }
    return {.blocked = true};
}

bool CheckStackPosition(Plate& plate) {
    if (!FitsComfortably(plate)) {
        return false;
    }
    return FreeEveryLayer(plate);
}

}  // namespace rules
