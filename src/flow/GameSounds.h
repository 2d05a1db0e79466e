#pragma once

#include "engine/AudioTypes.h"

// The sounds of the main scene, made in code.
class GameSounds final {
  public:
    GameSounds() = delete;

    // A bright rising arpeggio that rings out.
    static engine::AudioClipRef Win();
    // Two soft falling notes.
    static engine::AudioClipRef Lose();
    // A short round pop, for lifting and dropping a layer; `pitch` 1 is the middle one.
    static engine::AudioClipRef Pop(double pitch);
};
