/*
 * Keeps a list of the pointers now held down and turns browser events into queued touch events
 * with small finger numbers. Press adds an entry, Move updates it and Release removes it; moves
 * and releases for a source not in the list are ignored, which is how the follow-up events of a
 * dropped press vanish too. The mouse takes the same path under a source number of its own.
 */
#include "engine/input/WebPointerTranslator.h"

#include <algorithm>

#include "engine/core/TouchInput.h"

namespace engine {

// The pointer returned goes stale once held_ grows or shrinks.
WebPointerTranslator::HeldPointer* WebPointerTranslator::Find(long source) {
    const auto found = std::find_if(held_.begin(), held_.end(),
                                    [source](const HeldPointer& held) { return held.source == source; });
    return found == held_.end() ? nullptr : &*found;
}

int WebPointerTranslator::SmallestFreeFinger() const {
    // With 0 and 2 held the result is 1.
    int finger = 0;
    while (std::any_of(held_.begin(), held_.end(),
                       [finger](const HeldPointer& held) { return held.finger == finger; })) {
        ++finger;
    }
    return finger;
}

void WebPointerTranslator::Press(long source, const glm::vec2& cssPoint) {
    const glm::vec2 position = viewport_.ToScreen(cssPoint);
    if (HeldPointer* held = Find(source)) {
        // The browser never sent the end: the touch service cancels the old touch on a second down.
        held->position = position;
        touch_.QueuePointerEvent(held->finger, PointerPhase::Down, position);
        return;
    }
    const int finger = SmallestFreeFinger();
    held_.push_back({source, finger, position});
    touch_.QueuePointerEvent(finger, PointerPhase::Move, position);
    touch_.QueuePointerEvent(finger, PointerPhase::Down, position);
}

void WebPointerTranslator::Move(long source, const glm::vec2& cssPoint) {
    if (HeldPointer* held = Find(source)) {
        held->position = viewport_.ToScreen(cssPoint);
        touch_.QueuePointerEvent(held->finger, PointerPhase::Move, held->position);
    }
}

void WebPointerTranslator::Release(long source, const glm::vec2& cssPoint, PointerPhase phase) {
    HeldPointer* held = Find(source);
    if (held == nullptr) {
        return;
    }
    // held points into held_, so the event is queued before the entry is erased.
    touch_.QueuePointerEvent(held->finger, phase, viewport_.ToScreen(cssPoint));
    std::erase_if(held_, [source](const HeldPointer& other) { return other.source == source; });
}

void WebPointerTranslator::TouchDown(long touchId, const glm::vec2& cssPoint) {
    // A finger arriving takes over from a mouse button held down.
    if (Find(MOUSE) != nullptr) {
        // Cancelling first frees finger 0, which Press then gives to the touch.
        Release(MOUSE, cssPoint, PointerPhase::Cancel);
    }
    Press(touchId, cssPoint);
}

void WebPointerTranslator::TouchMove(long touchId, const glm::vec2& cssPoint) {
    Move(touchId, cssPoint);
}

void WebPointerTranslator::TouchUp(long touchId, const glm::vec2& cssPoint, bool cancelled) {
    Release(touchId, cssPoint, cancelled ? PointerPhase::Cancel : PointerPhase::Up);
}

void WebPointerTranslator::MouseDown(const glm::vec2& cssPoint, double sinceTouchSeconds) {
    // With the limit at 0.8, a press 0.5 seconds after a touch is dropped and one at 0.8 counts,
    // if nothing is held.
    if (sinceTouchSeconds < MOUSE_ECHO_SECONDS || !held_.empty()) {
        return;
    }
    Press(MOUSE, cssPoint);
}

void WebPointerTranslator::MouseMove(const glm::vec2& cssPoint) {
    Move(MOUSE, cssPoint);
}

void WebPointerTranslator::MouseUp(const glm::vec2& cssPoint) {
    Release(MOUSE, cssPoint, PointerPhase::Up);
}

void WebPointerTranslator::CancelAll() {
    // No event brings a place here, so the last known one is used. A late TouchUp then finds no
    // entry and does nothing.
    for (const HeldPointer& held : held_) {
        touch_.QueuePointerEvent(held.finger, PointerPhase::Cancel, held.position);
    }
    held_.clear();
}

}  // namespace engine
