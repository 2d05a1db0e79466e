#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {

struct WindowSettings {
    // In screen points. Without one the window is the portrait default, shrunk to fit a small display.
    std::optional<glm::ivec2> size;
    // Where the window's top left goes, in the desktop's screen points; centred without one. A size and place
    // that together fit no display now (one taken away, a resolution lowered) give way to the default.
    std::optional<glm::ivec2> position;
    bool fullscreen = false;
    // Draws with no display at all (SDL's offscreen driver), e.g. for screenshots.
    bool offscreen = false;
};

struct RunSettings {
    WindowSettings window;
    // The frame-time readout, which F3 switches on and off.
    bool showFrameTime = false;
    // Pixels a notch and a home bar take from the top (x) and the bottom (y) of the drawing, to try a phone's
    // screen on the desktop.
    glm::ivec2 safeAreaInsets{0};
};

}  // namespace engine
