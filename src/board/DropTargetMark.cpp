/*
 * Compares the lift state with this plate once a frame and switches the mark to match, so lifting
 * and dropping code need not notify it.
 */
#include "board/DropTargetMark.h"

#include "board/LiftedLayers.h"
#include "board/StackPosition.h"
#include "engine/core/Collider.h"

bool DropTargetMark::IsTarget() const {
    const StackPosition* plate = stackPosition.get();
    const LiftedLayers* lift = LiftedLayers::instance();
    // The plate the layers came from is no target: a tap there puts them back.
    if (plate == nullptr || lift == nullptr || !lift->HoldsLift() || lift->LiftedFrom() == plate) {
        return false;
    }
    // A finishing cake's plate takes no taps until it is cleared.
    const engine::Collider* collider = plate->stackPositionCollider.get();
    return collider != nullptr && collider->enabled();
}

void DropTargetMark::LateUpdate() {
    engine::GameObject* shown = mark.get();
    if (shown == nullptr) {
        return;
    }
    const bool target = IsTarget();
    if (shown->activeSelf() != target) {
        shown->SetActive(target);
    }
}
