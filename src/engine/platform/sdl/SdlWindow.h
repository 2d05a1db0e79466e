#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/PointerTypes.h"
#include "engine/platform/sdl/SdlGlContext.h"
#include "engine/platform/sdl/SdlPlatformTypes.h"
#include "engine/platform/sdl/WindowPlacement.h"

struct SDL_Window;

namespace engine {

class Log;

// The game's window with its OpenGL ES 3.0 context: portrait, resizable, high-DPI aware. When there is no
// display (neither DISPLAY nor WAYLAND_DISPLAY, and no SDL_VIDEODRIVER chosen), when the settings ask for it
// or when no window can be opened, it draws offscreen instead through SDL's offscreen driver, so that the
// same game renders without a screen.
class SdlWindow {
  public:
    static constexpr const char* TITLE = "Torte";
    static constexpr const char* OFFSCREEN_DRIVER = "offscreen";
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 320;
    // The largest side SDL is asked for, and the share of a small display the default window takes at most.
    static constexpr int MAX_SIDE = 16384;
    static constexpr float DISPLAY_SHARE = 0.9f;

    // The log is borrowed for the constructor only. Throws std::invalid_argument for a size outside
    // [1, MAX_SIDE], std::runtime_error (with SDL's reason) when not even an offscreen context can be made.
    SdlWindow(const WindowSettings& settings, Log& log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool offscreen() const { return offscreen_; }
    // The window's size in points and its drawable's in pixels, as they are now.
    PointerSpace space() const;
    // Drawable pixels per window point.
    float dpiScale() const;

    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Where the window is and how large while windowed (while fullscreen, where it goes back to), and
    // whether it is fullscreen: what the next run opens with.
    WindowPlacement placement() const;
    // Whether a window of this place and size lies whole on one of the displays.
    static bool FitsADisplay(const glm::ivec2& position, const glm::ivec2& size);

    // Lets the swap wait for the display: every frame, or every n-th when the display refreshes at least n
    // times as fast as the target. Returns the frame rate the display then paces to, or 0 when it does not
    // (offscreen, refused, or a display of unknown rate).
    double EnableVsync(int targetFrameRate);

    // Shows what was drawn since the last call.
    void Present();

  private:
    // Why there is no display to open a window on, or nothing when there may be one.
    static std::optional<std::string> NoDisplayReason();
    void Open(const WindowSettings& settings, bool offscreen, Log& log);
    void Close();
    glm::ivec2 WindowSize(const WindowSettings& settings) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlGlContext> context_;
    // The size and place to go back to when fullscreen ends.
    glm::ivec2 windowedSize_{0};
    glm::ivec2 windowedPosition_{0};
    bool offscreen_ = false;
};

}  // namespace engine
