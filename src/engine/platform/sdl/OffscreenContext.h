#pragma once

#include <memory>

#include "engine/platform/sdl/SdlGlContext.h"

struct SDL_Window;

namespace engine {

// Drawing without a display, for tests and tools: SDL video on its offscreen driver (EGL, no window system),
// a hidden window of the given size and an OpenGL ES 3.0 context current on this thread. Its framebuffer
// can be drawn into and read back like a window's.
class OffscreenContext {
  public:
    static constexpr const char* VIDEO_DRIVER = "offscreen";

    // Throws std::runtime_error with SDL's reason when the offscreen driver, the window or the context cannot
    // be made, or when SDL video already runs on another driver.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SdlGlContext& context() { return *context_; }

  private:
    void StartVideo();

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlGlContext> context_;
};

}  // namespace engine
