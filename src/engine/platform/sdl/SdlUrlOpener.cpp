/*
 * Passes an address to SDL and turns a failure into a log warning and a false result.
 */
#include "engine/platform/sdl/SdlUrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        log_.Warning(std::string("SDL could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
