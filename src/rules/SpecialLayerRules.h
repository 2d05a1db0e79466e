#pragma once

#include <cstdint>

#include "rules/RulesTypes.h"

// Locks opened by keys and bees counted down by finished cakes.
namespace rules {

// Which lock of the layer a key opens: 1 or 2 (lock 1 when both match), 0 when the layer is not locked or
// neither lock identifier is the key's.
std::int32_t LockOpenedBy(const Layer& layer, const LayerInfo& info, std::int32_t keyID);

// Opens one lock: DoubleLocked becomes Locked, Locked becomes Default, one lock fewer is closed.
void OpenLock(Layer& layer);

// Whether a layer is held by a lock and so chains the layers of its lock group below it.
bool IsLockedKind(StackLayerType kind);

struct BeeCountdown {
    // The counter went down by one.
    bool counted = false;
    // The bees left: the layer is Default now.
    bool freed = false;
};

// One check that finished a cake, on one layer: a Bees layer counts down and at zero is freed.
BeeCountdown AnyCakeCompleted(Layer& layer);

}  // namespace rules
