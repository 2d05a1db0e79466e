/*
 * Converts page coordinates to screen pixels; ToScreen and SafeArea both take their scale for each
 * axis from PixelsPerCssPixel.
 */
#include "engine/device/CssViewport.h"

#include <algorithm>

namespace engine {

glm::vec2 CssViewport::PixelsPerCssPixel() const {
    // An axis without a positive CSS size uses a scale of 1 instead of dividing by zero.
    return {cssSize.x > 0.0f ? static_cast<float>(pixelSize.x) / cssSize.x : 1.0f,
            cssSize.y > 0.0f ? static_cast<float>(pixelSize.y) / cssSize.y : 1.0f};
}

glm::vec2 CssViewport::ToScreen(const glm::vec2& cssPoint) const {
    const glm::vec2 scale = PixelsPerCssPixel();
    // With a buffer 800 pixels high and a scale of 2, a CSS y of 100 becomes 800 - 200 = 600.
    return {cssPoint.x * scale.x, static_cast<float>(pixelSize.y) - cssPoint.y * scale.y};
}

Rect CssViewport::SafeArea(const glm::vec4& insets) const {
    const glm::vec2 scale = PixelsPerCssPixel();
    // Negative insets count as 0, so the area never grows past the screen.
    const float top = std::max(insets.x, 0.0f) * scale.y;
    const float right = std::max(insets.y, 0.0f) * scale.x;
    const float bottom = std::max(insets.z, 0.0f) * scale.y;
    const float left = std::max(insets.w, 0.0f) * scale.x;
    const float width = static_cast<float>(pixelSize.x) - left - right;
    const float height = static_cast<float>(pixelSize.y) - top - bottom;
    if (width <= 0.0f || height <= 0.0f) {
        return {0.0f, 0.0f, static_cast<float>(pixelSize.x), static_cast<float>(pixelSize.y)};
    }
    return {left, bottom, width, height};
}

}  // namespace engine
