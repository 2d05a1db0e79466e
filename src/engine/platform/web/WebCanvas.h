#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/GeometryTypes.h"

namespace engine {

class Log;
class Screen;

// The page's canvas with its WebGL 2 context (OpenGL ES 3.0). Its drawing buffer follows the canvas's size
// on the page times the device's pixel ratio, so that a phone's dense screen is drawn pixel for pixel; the
// safe-area insets the page reports (notches, rounded corners, the home indicator) become the screen's safe
// area.
class WebCanvas {
  public:
    static constexpr const char* SELECTOR = "#canvas";

    // Throws std::runtime_error when the browser gives no WebGL 2 context.
    explicit WebCanvas(Log& log);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Sizes the drawing buffer to the canvas and tells the screen its size, density and safe area when any
    // of them changed since the last call.
    void Fit(Screen& screen);
    // The canvas's size on the page in CSS pixels, and drawing-buffer pixels per CSS pixel.
    glm::vec2 cssSize() const { return cssSize_; }
    glm::vec2 pixelsPerCssPixel() const;
    glm::ivec2 pixelSize() const { return pixelSize_; }

  private:
    int context_ = 0;
    glm::vec2 cssSize_{0.0f};
    glm::ivec2 pixelSize_{0};
    float pixelRatio_ = 0.0f;
    // Top, right, bottom, left, in CSS pixels.
    glm::vec4 insets_{-1.0f};
};

}  // namespace engine
