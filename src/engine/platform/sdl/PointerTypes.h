#pragma once

#include <glm/vec2.hpp>

#include "engine/device/TouchTypes.h"

namespace engine {

// One raw pointer event as the touch service takes it: a small finger number, what it did and where, in
// drawable pixels with the origin at the bottom left.
struct PointerInput {
    int fingerId = 0;
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};

    friend bool operator==(const PointerInput&, const PointerInput&) = default;
};

// How a window's coordinates map to its drawable: the window's size in screen points and its drawable's in
// pixels. They differ on a dense display.
struct PointerSpace {
    glm::ivec2 windowSize{1, 1};
    glm::ivec2 drawableSize{1, 1};
};

}  // namespace engine
