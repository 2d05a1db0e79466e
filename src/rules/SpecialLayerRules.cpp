/*
 * Changes single layers in place as keys and finished cakes act on them; LockOpenedBy only tests a
 * key, so OpenLock, which checks nothing itself, relies on its caller having found a match first.
 */
#include "rules/SpecialLayerRules.h"

namespace rules {

bool IsLockedKind(StackLayerType kind) {
    return kind == StackLayerType::Locked || kind == StackLayerType::DoubleLocked;
}

std::int32_t LockOpenedBy(const Layer& layer, const LayerInfo& info, std::int32_t keyID) {
    if (!IsLockedKind(layer.kind)) {
        return 0;
    }
    if (keyID == info.lockID_1) {
        return 1;
    }
    return keyID == info.lockID_2 ? 2 : 0;
}

void OpenLock(Layer& layer) {
    --layer.lockAmount;
    layer.kind =
        layer.kind == StackLayerType::DoubleLocked ? StackLayerType::Locked : StackLayerType::Default;
}

BeeCountdown AnyCakeCompleted(Layer& layer) {
    if (layer.kind != StackLayerType::Bees) {
        return {};
    }
    BeeCountdown countdown;
    // A count of 1 sets both flags in one call; a Bees layer already at 0 is freed without being
    // counted.
    if (layer.beeNumber > 0) {
        --layer.beeNumber;
        countdown.counted = true;
    }
    if (layer.beeNumber == 0) {
        layer.kind = StackLayerType::Default;
        countdown.freed = true;
    }
    return countdown;
}

}  // namespace rules
