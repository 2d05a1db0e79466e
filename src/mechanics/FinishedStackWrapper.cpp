/*
 * Finds a free slot by scanning the collected references in order, skipping those that no longer
 * resolve. Validate rebuilds the list from scratch, so repeating it leaves no duplicates.
 */
#include "mechanics/FinishedStackWrapper.h"

#include "engine/core/GameObject.h"

FinishedStackPosition* FinishedStackWrapper::GetAvailableStack() const {
    for (const auto& slot : finishedStackPositions) {
        if (FinishedStackPosition* live = slot.get(); live != nullptr && live->IsAvailable()) {
            return live;
        }
    }
    return nullptr;
}

void FinishedStackWrapper::Validate() {
    finishedStackPositions.clear();
    for (FinishedStackPosition* slot : gameObject().GetComponentsInChildren<FinishedStackPosition>()) {
        finishedStackPositions.emplace_back(slot);
    }
}
