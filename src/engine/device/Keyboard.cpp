/*
 * Hands queued key presses to the current frame.
 */
#include "engine/device/Keyboard.h"

#include <algorithm>

namespace engine {

bool Keyboard::WasPressed(Key key) const {
    return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

void Keyboard::ProcessFrame() {
    pressed_ = std::move(queued_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    queued_.clear();
}

}  // namespace engine
