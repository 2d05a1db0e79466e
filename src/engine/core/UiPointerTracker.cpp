/*
 * Turns each frame's finger list into press, drag and release calls on controls. Presses last
 * across frames in presses_, keyed by finger id, while sightings live for one call. Process first
 * drops presses whose finger has vanished, then makes the hit tests, and only then calls the
 * controls.
 */
#include "engine/core/UiPointerTracker.h"

#include <algorithm>

namespace engine {

void UiPointerTracker::Process(const std::vector<Finger>& fingers, const ControlAt& controlAt) {
    // Presses whose finger is gone without a release (they cannot be told apart from a cancel) end quietly.
    std::erase_if(presses_, [&fingers](const Press& press) {
        const bool known = std::any_of(fingers.begin(), fingers.end(), [&press](const Finger& finger) {
            return finger.id == press.fingerId;
        });
        if (!known && press.control) {
            press.control->SetPressed(false);
        }
        return !known;
    });

    // Kept as Refs because a control called for one finger may destroy the control another finger
    // was sighted on.
    std::vector<Sighting> sightings(fingers.size());
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        const Finger& finger = fingers[i];
        if (!finger.claimedByUi) {
            continue;
        }
        if (finger.wentDownThisFrame) {
            // The press belongs to where the finger landed, which may differ from where it is by
            // now.
            sightings[i].touchedDown = controlAt(finger.startScreenPosition);
        }
        sightings[i].under = controlAt(finger.screenPosition);
    }

    for (std::size_t i = 0; i < fingers.size(); ++i) {
        const Finger& finger = fingers[i];
        if (!finger.claimedByUi) {
            continue;
        }
        // There is no early exit after a new press, so a finger that lands and lifts within one
        // frame gets both calls.
        if (Selectable* touched = sightings[i].touchedDown.get();
            touched != nullptr && touched->IsInteractable()) {
            presses_.push_back({finger.id, touched});
            touched->SetPressed(true);
            touched->OnPointerDown(finger.startScreenPosition);
        }
        const auto press = std::find_if(presses_.begin(), presses_.end(),
                                        [&finger](const Press& held) { return held.fingerId == finger.id; });
        if (press == presses_.end()) {
            continue;
        }
        // Copied out because the erase below invalidates the iterator.
        const Ref<Selectable> control = press->control;
        if (finger.wentUpThisFrame) {
            presses_.erase(press);
        }
        if (!control || !control->isActiveAndEnabled()) {
            continue;
        }
        const bool over = sightings[i].under == control;
        if (finger.wentUpThisFrame) {
            control->SetPressed(false);
            // A cancelled finger still ends the press, but never counts as released over the
            // control.
            control->OnPointerUp(finger.screenPosition, over && !finger.cancelled);
            continue;
        }
        control->SetPressed(over);
        control->OnPointerDrag(finger.screenPosition);
    }
}

}  // namespace engine
