#pragma once

struct SDL_Window;

namespace engine {

// The OpenGL ES 3.0 context of an SDL window, current on the thread that made it while it lives. The
// offscreen context and the window backend both make theirs with this.
class SdlGlContext {
  public:
    // The framebuffer asked for: 8-bit RGBA, 24-bit depth, 8-bit stencil, no multisampling (the renderer
    // multisamples offscreen, where it can choose the sample count).
    static constexpr int DEPTH_BITS = 24;
    static constexpr int STENCIL_BITS = 8;

    // Sets SDL's GL attributes for the next window; call it before creating a window with SDL_WINDOW_OPENGL.
    static void RequestAttributes();

    // The window is borrowed and must outlive the context. Throws std::runtime_error with SDL's reason when
    // no ES 3 context can be made.
    explicit SdlGlContext(SDL_Window& window);
    ~SdlGlContext();
    SdlGlContext(const SdlGlContext&) = delete;
    SdlGlContext& operator=(const SdlGlContext&) = delete;

    void MakeCurrent() const;
    // The window's framebuffer size in pixels, which can differ from its size in screen points.
    void DrawableSize(int& width, int& height) const;

  private:
    SDL_Window* window_;
    void* context_ = nullptr;
};

}  // namespace engine
