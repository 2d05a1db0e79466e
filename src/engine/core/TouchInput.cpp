/*
 * Turns queued pointer events into finger records and raises down, up and tap from them.
 * QueuePointerEvent only stores; ProcessFrame then handles the events in order through Press,
 * MoveTo and Release. A lifted finger stays in the list with isDown false until the next
 * ProcessFrame, so one id can appear twice and FindDown matches only a finger still down.
 */
#include "engine/core/TouchInput.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace engine {

void TouchInput::QueuePointerEvent(int fingerId, PointerPhase phase, const glm::vec2& position) {
    queued_.push_back({fingerId, phase, position});
}

bool TouchInput::isFingerDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& finger) { return finger.isDown; });
}

Finger* TouchInput::FindDown(int fingerId) {
    for (Finger& finger : fingers_) {
        if (finger.isDown && finger.id == fingerId) {
            return &finger;
        }
    }
    return nullptr;
}

void TouchInput::ProcessFrame(double unscaledTime) {
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.isDown; });
    for (Finger& finger : fingers_) {
        finger.wentDownThisFrame = false;
        finger.dragDelta = glm::vec2(0.0f);
    }
    // Events queued by handlers during delivery wait for the next frame.
    std::vector<PointerEvent> events;
    events.swap(queued_);
    for (const PointerEvent& event : events) {
        pointerPosition_ = event.position;
        if (event.phase == PointerPhase::Down) {
            Press(event, unscaledTime);
            continue;
        }
        Finger* finger = FindDown(event.fingerId);
        if (finger == nullptr) {
            continue;
        }
        if (event.phase == PointerPhase::Move) {
            MoveTo(*finger, event.position);
        } else {
            Release(*finger, event.position, event.phase == PointerPhase::Cancel, unscaledTime);
        }
    }
}

void TouchInput::Press(const PointerEvent& event, double now) {
    // The first touch ends where it last was and as cancelled, so it cannot tap.
    if (Finger* stale = FindDown(event.fingerId)) {
        Release(*stale, stale->screenPosition, true, now);
    }
    Finger finger;
    finger.id = event.fingerId;
    finger.screenPosition = event.position;
    finger.startScreenPosition = event.position;
    finger.downTime = now;
    finger.isDown = true;
    finger.wentDownThisFrame = true;
    // Asked once, at touch-down: the finger keeps its owner wherever it moves, and Release reads
    // the flag to stay silent.
    finger.claimedByUi = overUi_ && overUi_(event.position);
    fingers_.push_back(finger);
    if (!finger.claimedByUi) {
        fingerDown_.Raise(finger);
    }
}

void TouchInput::MoveTo(Finger& finger, const glm::vec2& position) {
    // Tested before the flag is set below, so the move that crosses the limit adds no delta: from
    // x = 100, moves to 120, 130 and 135 add 0, 0 and 5.
    if (finger.isDragging) {
        finger.dragDelta += position - finger.screenPosition;
    }
    finger.screenPosition = position;
    if (glm::distance(position, finger.startScreenPosition) > TAP_MAX_DISTANCE) {
        finger.isDragging = true;
    }
}

void TouchInput::Release(Finger& finger, const glm::vec2& position, bool cancelled, double now) {
    // The lift counts as a last move, so leaving far from the start makes a drag.
    MoveTo(finger, position);
    finger.isDown = false;
    finger.wentUpThisFrame = true;
    finger.cancelled = cancelled;
    if (finger.claimedByUi) {
        return;
    }
    // Handlers get a copy: they may queue events, and the list of fingers is ours.
    const Finger released = finger;
    fingerUp_.Raise(released);
    // The deadline takes the clock's place, so the tolerance favours the tap: down at 1.0, a lift
    // at 1.25 is quick and one at 1.26 is not.
    const bool quick = IsDue(released.downTime + TAP_MAX_SECONDS, now);
    if (!cancelled && !released.isDragging && quick) {
        fingerTap_.Raise(released);
    }
}

}  // namespace engine
