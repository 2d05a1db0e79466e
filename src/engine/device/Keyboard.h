#pragma once

#include <vector>

#include "engine/device/KeyTypes.h"

namespace engine {

// The keys pressed in a frame. The backend queues presses as they arrive; the engine hands them over at the
// start of the next frame, next to the pointer events, and components ask during that frame which keys were
// pressed. A key held down presses once: the backend drops its repeats.
class Keyboard {
  public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // For the platform backend and for headless runs.
    void QueuePress(Key key) { queued_.push_back(key); }

    // Whether the key was pressed for this frame.
    bool WasPressed(Key key) const;
    // This frame's presses, in the order they came.
    const std::vector<Key>& pressed() const { return pressed_; }

  private:
    friend class Engine;

    // Phase 2 of the frame.
    void ProcessFrame();

    std::vector<Key> queued_;
    std::vector<Key> pressed_;
};

}  // namespace engine
