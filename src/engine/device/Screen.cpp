/*
 * Stores the screen values the backend reports, ignoring or clipping unusable ones.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        return;
    }
    width_ = width;
    height_ = height;
    safeArea_ = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpiScale(float scale) {
    // NaN fails this comparison too, so the old scale stays.
    if (scale > 0.0f) {
        dpiScale_ = scale;
    }
}

void Screen::SetSafeArea(const Rect& area) {
    const float screenWidth = static_cast<float>(width_);
    const float screenHeight = static_cast<float>(height_);
    const float left = std::clamp(area.x, 0.0f, screenWidth);
    const float bottom = std::clamp(area.y, 0.0f, screenHeight);
    // The lower bound is left, so the width cannot be negative: on a 540-pixel screen, an area
    // from 600 to 700 becomes an empty one at 540.
    const float right = std::clamp(area.xMax(), left, screenWidth);
    const float top = std::clamp(area.yMax(), bottom, screenHeight);
    safeArea_ = {left, bottom, right - left, top - bottom};
}

}  // namespace engine
