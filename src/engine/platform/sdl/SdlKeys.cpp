/*
 * Maps SDL key codes, which follow the keyboard layout and not the key's place, through a plain
 * switch. A key the game does not use gives nullopt, so callers must test the result.
 */
#include "engine/platform/sdl/SdlKeys.h"

namespace engine {

std::optional<Key> SdlKeys::GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
