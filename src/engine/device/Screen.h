#pragma once

#include "engine/base/GeometryTypes.h"

namespace engine {

// The size of the drawable screen in pixels, its density and the part of it that no notch, rounded corner
// or system bar covers. The platform backend keeps it up to date; everything else reads it.
class Screen {
  public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels per layout point: 1 on a standard-density display, 2 or 3 on a phone's dense one.
    float dpiScale() const { return dpiScale_; }
    // In pixels, origin at the bottom left of the screen.
    const Rect& safeArea() const { return safeArea_; }

    // Also resets the safe area to the whole screen: a backend that knows the insets sets them after the
    // size. A size below one pixel (a minimised window) is ignored, so cameras keep a usable aspect.
    void SetSize(int width, int height);
    // Ignored unless positive.
    void SetDpiScale(float scale);
    // Clipped to the screen.
    void SetSafeArea(const Rect& area);

  private:
    int width_ = DEFAULT_WIDTH;
    int height_ = DEFAULT_HEIGHT;
    float dpiScale_ = 1.0f;
    Rect safeArea_{0.0f, 0.0f, static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)};
};

}  // namespace engine
