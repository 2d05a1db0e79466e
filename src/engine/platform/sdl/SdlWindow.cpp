/*
 * Opens an SDL window with its GL context, or a hidden one on the offscreen driver, and answers
 * for its size, place, fullscreen state and swap timing. The constructor tries a visible window
 * first unless told otherwise, and falls back to offscreen when that fails. Open undoes its own
 * partial work through Close, so the second attempt starts afresh. The windowed size and place are
 * remembered across fullscreen, both for going back and for placement.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// A variable set to an empty string counts as not set.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

std::string SizeText(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SdlWindow::OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    }
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hint is only for this start. It is reset before the failure check, so it does not linger
    // when the start fails either.
    if (offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (started != 0) {
        throw std::runtime_error(std::string("could not start SDL video: ") + SDL_GetError());
    }
}

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings, Log& log) {
    // Checked before SDL is touched. The exception is not a std::runtime_error, so a bad size is
    // reported to the caller and never taken as a reason to draw offscreen. 16384 a side still
    // passes, 0 does not.
    if (settings.size && (settings.size->x < 1 || settings.size->y < 1 || settings.size->x > MAX_SIDE ||
                          settings.size->y > MAX_SIDE)) {
        throw std::invalid_argument("Window: " + SizeText(*settings.size) + " is not a window size (1 to " +
                                    std::to_string(MAX_SIDE) + " a side)");
    }
    bool offscreen = settings.offscreen;
    if (!offscreen) {
        if (const std::optional<std::string> reason = NoDisplayReason()) {
            log.Info("Window: drawing offscreen (" + *reason + ")");
            offscreen = true;
        }
    }
    // A failure here only switches to offscreen, and the block below then makes the second
    // attempt. If that fails too, the exception leaves the constructor.
    if (!offscreen) {
        try {
            Open(settings, false, log);
        } catch (const std::runtime_error& error) {
            log.Warning(std::string("Window: ") + error.what() + "; drawing offscreen instead");
            offscreen = true;
        }
    }
    if (offscreen) {
        try {
            Open(settings, true, log);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string("Window: ") + error.what());
        }
    }
    const PointerSpace sizes = space();
    log.Info("Window: " + SizeText(sizes.windowSize) + " points, " + SizeText(sizes.drawableSize) +
             " pixels, on SDL's '" + SDL_GetCurrentVideoDriver() + "' video driver");
}

SdlWindow::~SdlWindow() {
    Close();
}

std::optional<std::string> SdlWindow::NoDisplayReason() {
    // A driver the player chose (e.g. kmsdrm on a console) is theirs to try.
    if (EnvironmentSet("SDL_VIDEODRIVER")) {
        // A chosen driver is looked at before the display variables, so it is tried even when
        // neither of those is set.
        if (std::string(std::getenv("SDL_VIDEODRIVER")) == OFFSCREEN_DRIVER) {
            return "SDL_VIDEODRIVER asks for it";
        }
        return std::nullopt;
    }
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        return "no DISPLAY or WAYLAND_DISPLAY to show a window on";
    }
    return std::nullopt;
}

void SdlWindow::Open(const WindowSettings& settings, bool offscreen, Log& log) {
    // Stands outside the try: if the video start fails there is nothing for Close to undo, and its
    // SDL_QuitSubSystem would have no matching start.
    StartVideo(offscreen);
    try {
        // SDL falls back on its offscreen driver by itself when no display answers.
        if (!offscreen && std::string(SDL_GetCurrentVideoDriver()) == OFFSCREEN_DRIVER) {
            throw std::runtime_error("no display answers");
        }
        glm::ivec2 size =
            offscreen ? settings.size.value_or(glm::ivec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT))
                      : WindowSize(settings);
        // The one value fills both x and y, so the window is centred both ways unless a stored
        // position fits.
        glm::ivec2 position(SDL_WINDOWPOS_CENTERED);
        if (!offscreen && settings.position) {
            if (FitsADisplay(*settings.position, size)) {
                position = *settings.position;
            } else {
                log.Info("Window: the last place and size (" + SizeText(size) + " at " +
                         std::to_string(settings.position->x) + ", " + std::to_string(settings.position->y) +
                         ") fit no display now; opening at the default");
                // The stored size is dropped along with the place, and position keeps its centred
                // value.
                size = WindowSize(WindowSettings{});
            }
        }
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (offscreen) {
            flags |= SDL_WINDOW_HIDDEN;
        } else if (settings.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        // SDL applies GL attributes to windows created afterwards, so this must come before
        // SDL_CreateWindow.
        SdlGlContext::RequestAttributes();
        window_ = SDL_CreateWindow(TITLE, position.x, position.y, size.x, size.y, flags);
        if (window_ == nullptr) {
            throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
        }
        // The minimum never exceeds the size asked for: a window of 100 x 600 gets a minimum of
        // 100 x 320 and is not forced wider.
        SDL_SetWindowMinimumSize(window_, std::min(MIN_WIDTH, size.x), std::min(MIN_HEIGHT, size.y));
        windowedSize_ = size;
        // Reads back the real place, since position may still hold the centring marker, which is
        // no coordinate to store or return to.
        SDL_GetWindowPosition(window_, &windowedPosition_.x, &windowedPosition_.y);
        context_ = std::make_unique<SdlGlContext>(*window_);
        offscreen_ = offscreen;
    } catch (...) {
        // A constructor that throws does not run the destructor, so the window and the video start
        // must be released here.
        Close();
        throw;
    }
}

// The context goes before the window it was made on. Copes with a half-finished Open, where either
// may be missing, but must run once per successful StartVideo, because SDL counts starts and
// quits.
void SdlWindow::Close() {
    context_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A size in the settings is used as it is, even if larger than the display. Otherwise the default
// portrait is shrunk to fit the first display, or kept when SDL cannot tell the usable area.
glm::ivec2 SdlWindow::WindowSize(const WindowSettings& settings) const {
    if (settings.size) {
        return *settings.size;
    }
    const glm::ivec2 portrait(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 1 || usable.h < 1) {
        return portrait;
    }
    // Keep the portrait shape on a display too small for it, with room for the title bar and the panels.
    const float fit =
        std::min({1.0f, DISPLAY_SHARE * static_cast<float>(usable.w) / static_cast<float>(portrait.x),
                  DISPLAY_SHARE * static_cast<float>(usable.h) / static_cast<float>(portrait.y)});
    // The minimum is applied last, so on a very small display it wins over the share and the
    // portrait shape.
    return glm::max(glm::ivec2(glm::vec2(portrait) * fit), glm::ivec2(MIN_WIDTH, MIN_HEIGHT));
}

PointerSpace SdlWindow::space() const {
    PointerSpace sizes;
    SDL_GetWindowSize(window_, &sizes.windowSize.x, &sizes.windowSize.y);
    context_->DrawableSize(sizes.drawableSize.x, sizes.drawableSize.y);
    return sizes;
}

// Uses the widths alone: 800 points over 1600 pixels gives 2. A width of 0 gives 1, which avoids a
// division by zero.
float SdlWindow::dpiScale() const {
    const PointerSpace sizes = space();
    if (sizes.windowSize.x < 1 || sizes.drawableSize.x < 1) {
        return 1.0f;
    }
    return static_cast<float>(sizes.drawableSize.x) / static_cast<float>(sizes.windowSize.x);
}

bool SdlWindow::fullscreen() const {
    // SDL's desktop fullscreen flag contains this bit, so the test covers the mode SetFullscreen
    // uses.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (offscreen_ || fullscreen == this->fullscreen()) {
        return;
    }
    // Must be saved before the switch; afterwards SDL reports the fullscreen size and place.
    if (fullscreen) {
        SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
        SDL_GetWindowPosition(window_, &windowedPosition_.x, &windowedPosition_.y);
    }
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) {
        // Without a window manager nobody else gives the window its size back.
        SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
        SDL_SetWindowPosition(window_, windowedPosition_.x, windowedPosition_.y);
    }
}

// While fullscreen the remembered windowed values are returned, so the next run does not take the
// whole display for its windowed size.
WindowPlacement SdlWindow::placement() const {
    WindowPlacement where{windowedPosition_, windowedSize_, fullscreen()};
    if (!where.fullscreen) {
        SDL_GetWindowPosition(window_, &where.position.x, &where.position.y);
        SDL_GetWindowSize(window_, &where.size.x, &where.size.y);
    }
    return where;
}

// The whole window must lie within one display: 540 x 960 at (1500, 50) fails on a 1920 x 1080
// display at the origin because its right edge is at 2040. A window spanning two displays fails
// too, and so does the case where SDL can list no displays.
bool SdlWindow::FitsADisplay(const glm::ivec2& position, const glm::ivec2& size) {
    const int displays = SDL_GetNumVideoDisplays();
    for (int display = 0; display < displays; ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) {
            continue;
        }
        if (position.x >= bounds.x && position.y >= bounds.y && position.x + size.x <= bounds.x + bounds.w &&
            position.y + size.y <= bounds.y + bounds.h) {
            return true;
        }
    }
    return false;
}

double SdlWindow::EnableVsync(int targetFrameRate) {
    if (offscreen_ || targetFrameRate < 1) {
        return 0.0;
    }
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.refresh_rate < 1) {
        // Turns off waiting in the swap, so that the caller's pacer alone sets the rate.
        SDL_GL_SetSwapInterval(0);
        return 0.0;
    }
    // Division rounds down, so the display paces at or above the target when it can: 144 Hz for a
    // target of 60 gives interval 2 and 72 frames a second. A 60 Hz display with a target of 144
    // would give 0, which is raised to 1.
    const int interval = std::max(1, mode.refresh_rate / targetFrameRate);
    if (SDL_GL_SetSwapInterval(interval) != 0) {
        SDL_GL_SetSwapInterval(0);
        return 0.0;
    }
    return static_cast<double>(mode.refresh_rate) / interval;
}

// With a swap interval set, this call may block until the display is ready.
void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
