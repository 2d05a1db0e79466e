#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/GeometryTypes.h"

namespace engine {

// A web page's view of the screen: sizes and points in CSS pixels from the top left, which a browser
// backend turns into the screen's pixels from the bottom left.
struct CssViewport {
    // The canvas's size on the page, in CSS pixels.
    glm::vec2 cssSize{1.0f};
    // The canvas's drawing buffer, in pixels.
    glm::ivec2 pixelSize{1};

    // Drawing-buffer pixels per CSS pixel, across and up.
    glm::vec2 PixelsPerCssPixel() const;
    // A point on the canvas, in CSS pixels from its top left, as a screen point.
    glm::vec2 ToScreen(const glm::vec2& cssPoint) const;
    // The part of the screen left by the page's safe-area insets (top, right, bottom, left in CSS pixels, as
    // `env(safe-area-inset-*)` gives them); insets that leave nothing leave the whole screen instead.
    Rect SafeArea(const glm::vec4& insets) const;
};

}  // namespace engine
