#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/RulesTypes.h"

// The rules of one plate's stack: the run of three that merges, the merge itself and the over-full plate.
namespace rules {

struct LayerRun {
    bool found = false;
    std::int32_t start = -1;
    std::int32_t end = -1;
};

// The lowest three layers in a row with equal layerID, bottom up. Kind, upgrade and locks do not matter.
LayerRun FindFirstThreeConsecutiveNumbers(std::span<const Layer> layers);

// A plate merges when a layer lands on it, it allows merging and it is not finishing a cake.
bool CanMerge(const Plate& plate);

struct MergeOutcome {
    bool merged = false;
    std::int32_t start = -1;
    std::int32_t upgradedLayer = -1;
    std::array<std::int32_t, 2> removedLayers{-1, -1};
    // Whether taking the two layers away unblocked an over-full plate.
    bool unblocked = false;
};

// Merges the plate's first run, if CanMerge: the lowest layer becomes a candy layer, the two above it go, the
// plate is renumbered and, back to MAX_COMFORTABLE_LAYERS or fewer, every layer can be picked again.
MergeOutcome MergeFirstRun(Plate& plate);

struct OverflowOutcome {
    // The bottom MAX_COMFORTABLE_LAYERS layers can no longer be picked.
    bool blocked = false;
    // A blocked layer can be picked again.
    bool unblocked = false;
};
// Run after a layer has been put on top: over MAX_COMFORTABLE_LAYERS the bottom ones are blocked, at or
// under it every layer can be picked.
OverflowOutcome ApplyOverflowRule(Plate& plate);
// Whether the plate holds no more than MAX_COMFORTABLE_LAYERS: every layer on it can be picked.
bool FitsComfortably(const Plate& plate);
// Run after layers have been taken off: back to MAX_COMFORTABLE_LAYERS or fewer, every layer can be picked.
// Returns whether a blocked layer was freed.
bool CheckStackPosition(Plate& plate);

}  // namespace rules
