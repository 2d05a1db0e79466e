/*
 * Brings up SDL video, then a hidden window, then the GL context, each needing the one before, and
 * takes them down in reverse. SDL counts the starts of a subsystem, so each successful start here
 * is matched by one quit, on the failure paths as well as in the destructor.
 */
#include "engine/platform/sdl/OffscreenContext.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("OffscreenContext: " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not a size to draw at");
    }
    StartVideo();
    // No destructor runs for an object whose constructor throws, so the window and the video start
    // are undone by hand. StartVideo stays outside the try because it leaves no start behind when
    // it throws.
    try {
        SdlGlContext::RequestAttributes();
        window_ = SDL_CreateWindow("Torte", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) {
            throw std::runtime_error(std::string("Could not make an offscreen window: ") + SDL_GetError());
        }
        context_ = std::make_unique<SdlGlContext>(*window_);
    } catch (...) {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

OffscreenContext::~OffscreenContext() {
    // Reset by hand because members are destroyed after this body, when the window and SDL video
    // would already be gone.
    context_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::StartVideo() {
    const bool running = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!running) {
        // Only for this start: a window opened later in the same run picks its driver as usual.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VIDEO_DRIVER, SDL_HINT_OVERRIDE);
    }
    // When video already runs, this only raises SDL's count and chooses no driver, hence the check
    // of the driver's name below.
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!running) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (started != 0) {
        throw std::runtime_error(std::string("Could not start SDL video on the offscreen driver: ") +
                                 SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, VIDEO_DRIVER) != 0) {
        // Gives back only the start counted above; video that was running before stays up.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(std::string("SDL video already runs on the '") + (driver ? driver : "?") +
                                 "' driver; draw offscreen through that window's context instead");
    }
}

}  // namespace engine
