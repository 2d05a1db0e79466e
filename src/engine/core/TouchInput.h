#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/FingerEvent.h"
#include "engine/device/TouchTypes.h"

namespace engine {

// Turns the platform's raw pointer events into fingers, taps and the pointer position. The backend queues
// events as they arrive; the engine delivers them at the start of the next frame, in arrival order, each
// stamped with that frame's unscaled time. For every finger the board owns, subscribers hear:
//   finger down (as it touches), finger up (as it leaves or is cancelled), and right after the up a
//   finger tap, when it left within TAP_MAX_SECONDS of touching down and never strayed further than
//   TAP_MAX_DISTANCE from where it touched. A finger that strays further is a drag and never taps.
// A finger that touches down where the UI says it is over an interactable element belongs to the UI: it
// raises none of these events and no drag control turns the view with it.
class TouchInput {
  public:
    static constexpr double TAP_MAX_SECONDS = 0.25;
    static constexpr float TAP_MAX_DISTANCE = 25.0f;

    TouchInput() = default;
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    // For the platform backend. `position` in pixels, origin at the bottom left (flip a window's y). A move
    // with no finger down (a mouse hovering) only moves the pointer; an up or cancel with no finger down is
    // dropped; a second down for a finger already down cancels the first touch.
    void QueuePointerEvent(int fingerId, PointerPhase phase, const glm::vec2& position);

    [[nodiscard]] Subscription OnFingerDown(Component& owner, FingerEvent::Handler handler) {
        return fingerDown_.Subscribe(owner, std::move(handler));
    }
    [[nodiscard]] Subscription OnFingerUp(Component& owner, FingerEvent::Handler handler) {
        return fingerUp_.Subscribe(owner, std::move(handler));
    }
    [[nodiscard]] Subscription OnFingerTap(Component& owner, FingerEvent::Handler handler) {
        return fingerTap_.Subscribe(owner, std::move(handler));
    }

    // Set by the UI: whether a screen point lies over an interactable element. Whoever sets it clears it
    // (with an empty function) before going away.
    void SetOverUiQuery(std::function<bool(glm::vec2)> query) { overUi_ = std::move(query); }

    // Where the last pointer event was, in pixels; while an event is raised, that event's position.
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool isFingerDown() const;
    // The fingers down now, and those that left during this frame (isDown false), in touch order.
    const std::vector<Finger>& fingers() const { return fingers_; }

  private:
    friend class Engine;

    struct PointerEvent {
        int fingerId;
        PointerPhase phase;
        glm::vec2 position;
    };

    // Phase 2 of the frame.
    void ProcessFrame(double unscaledTime);
    void Press(const PointerEvent& event, double now);
    void Release(Finger& finger, const glm::vec2& position, bool cancelled, double now);
    static void MoveTo(Finger& finger, const glm::vec2& position);
    Finger* FindDown(int fingerId);

    std::vector<PointerEvent> queued_;
    std::vector<Finger> fingers_;
    glm::vec2 pointerPosition_{0.0f};
    std::function<bool(glm::vec2)> overUi_;
    FingerEvent fingerDown_;
    FingerEvent fingerUp_;
    FingerEvent fingerTap_;
};

}  // namespace engine
