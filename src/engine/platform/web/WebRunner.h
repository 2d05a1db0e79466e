#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/WebPointerTranslator.h"
#include "engine/platform/web/WebCanvas.h"

namespace engine {

class Engine;
class GlRenderer;
class GlUiRenderer;

// Plays an engine in the page: one frame at each of the browser's animation frames, drawn into the canvas
// with the GL renderer, fed the real frame time and the player's touches. While the page is hidden (another
// tab, the phone locked) the game stands still and is silent, and it takes up again where it was, without
// a leap; the engine's application pause tells the rest. The engine must outlive the runner.
class WebRunner {
  public:
    // Longer frames (a busy phone, a debugger) count as this long, so that the game never leaps.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    // Called after each frame has been drawn.
    using FrameListener = std::function<void()>;

    // Throws std::runtime_error when the canvas gives no WebGL 2 context or the renderer cannot start.
    explicit WebRunner(Engine& engine);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    void SetFrameListener(FrameListener listener) { frameListener_ = std::move(listener); }
    // Hands the page's frames to the runner for good: returns to the browser and never comes back.
    [[noreturn]] void Run();

    // The page's event handlers.
    WebPointerTranslator& pointers() { return pointers_; }
    void SetHidden(bool hidden);
    void NoteTouchEnded(double nowSeconds) { lastTouchEnd_ = nowSeconds; }
    double SecondsSinceTouch(double nowSeconds) const;

    // One animation frame; `nowSeconds` on the page's clock.
    void Frame(double nowSeconds);

  private:
    void ListenToPage();

    Engine& engine_;
    WebCanvas canvas_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GlUiRenderer> uiRenderer_;
    WebPointerTranslator pointers_;
    FrameListener frameListener_;
    std::optional<double> lastFrame_;
    std::optional<double> lastTouchEnd_;
    bool hidden_ = false;
};

}  // namespace engine
