#pragma once

#include <SDL2/SDL_keycode.h>

#include <optional>

#include "engine/device/KeyTypes.h"

namespace engine {

// Which of the game's keys an SDL key is: the arrows, Enter (either one), Space, Escape and Tab.
class SdlKeys {
  public:
    SdlKeys() = delete;

    static std::optional<Key> GameKey(SDL_Keycode key);
};

}  // namespace engine
