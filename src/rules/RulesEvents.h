#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "rules/BoardTypes.h"

// What one move sets off, in the order the board goes through it. Each event says what changed, with the
// ids, plates, orders and targets a presentation animates; how and when it is shown is the presentation's.
namespace rules {

struct LayersLifted {
    std::int32_t plate = 0;
    std::int32_t tapped = 0;
    // Ids, bottom first.
    std::vector<std::int32_t> layers;
};

struct LayersDropped {
    std::int32_t fromPlate = 0;
    std::int32_t toPlate = 0;
    // Ids in the order they were put down, and the stack order each got on toPlate.
    std::vector<std::int32_t> layers;
    std::vector<std::int32_t> orders;
};

// A plate went over MAX_COMFORTABLE_LAYERS: these layers can no longer be picked, and the plate wobbles.
struct PlateBlocked {
    std::int32_t plate = 0;
    std::vector<std::int32_t> layers;
};

// A blocked plate is back to MAX_COMFORTABLE_LAYERS or fewer: every layer can be picked, the wobble stops.
struct PlateUnblocked {
    std::int32_t plate = 0;
};

struct StepUsed {
    std::int32_t currentSteps = 0;
    std::int32_t stepsLeft = 0;
};

// A plate holds a target cake. Uncounted when an Ordered level's check had already counted its cake.
struct CakeCompleted {
    std::int32_t plate = 0;
    // Index into the level's targets, and that target's targetID.
    std::int32_t target = 0;
    std::int32_t targetID = 0;
    // The cake's layer ids, bottom first.
    std::vector<std::int32_t> layers;
    bool counted = true;
    // matchingListsCount after this cake.
    std::int32_t matchingListsCount = 0;
};

// A finished cake's key flies from keyLayer to lock `lock` (1 or 2) of lockedLayer.
struct KeySent {
    std::int32_t keyLayer = 0;
    std::int32_t keyID = 0;
    std::int32_t lockedLayer = 0;
    std::int32_t lock = 1;
};

// One lock of a layer opened: the layer is now `kind` (Locked after a double lock, else Default).
struct LockOpened {
    std::int32_t layer = 0;
    std::int32_t lock = 1;
    StackLayerType kind = StackLayerType::Default;
    std::int32_t lockAmount = 0;
};

struct BeesCounted {
    std::int32_t layer = 0;
    std::int32_t beeNumber = 0;
};

// The bees leave the layer, which can be lifted from now on.
struct BeesFreed {
    std::int32_t layer = 0;
};

struct Won {};

// Three equal layers from order start + 1 up: the lowest is now a candy layer, the two above it are gone and
// the layers above them moved down by two.
struct LayersMerged {
    std::int32_t plate = 0;
    // Index on the plate of the lowest of the three.
    std::int32_t start = 0;
    std::int32_t upgradedLayer = 0;
    std::array<std::int32_t, 2> removedLayers{};
};

// A finished cake has been handed over: the plate is empty and may complete a cake again.
struct PlateCleared {
    std::int32_t plate = 0;
};

struct Lost {};

using Event =
    std::variant<LayersLifted, LayersDropped, PlateBlocked, PlateUnblocked, StepUsed, CakeCompleted, KeySent,
                 LockOpened, BeesCounted, BeesFreed, Won, LayersMerged, PlateCleared, Lost>;

// Appends the event when the caller asked for events at all.
inline void Emit(std::vector<Event>* events, Event event) {
    if (events != nullptr) {
        events->push_back(std::move(event));
    }
}

}  // namespace rules
