/*
 * Makes and owns the GL context for one window. RequestAttributes changes settings that SDL keeps
 * globally, so the order is attributes, window, then this object. MakeCurrent is needed only when
 * another context has been made current since.
 */
#include "engine/platform/sdl/SdlGlContext.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

void SdlGlContext::RequestAttributes() {
    // The profile gives the version its meaning: 3.0 of OpenGL ES, not of desktop OpenGL.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

SdlGlContext::SdlGlContext(SDL_Window& window) : window_(&window) {
    // SDL also makes the new context current on the calling thread, so the constructor has no call
    // to MakeCurrent.
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        throw std::runtime_error(std::string("Could not make an OpenGL ES 3.0 context: ") + SDL_GetError());
    }
}

SdlGlContext::~SdlGlContext() {
    SDL_GL_DeleteContext(context_);
}

void SdlGlContext::MakeCurrent() const {
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        throw std::runtime_error(std::string("Could not make the GL context current: ") + SDL_GetError());
    }
}

void SdlGlContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace engine
