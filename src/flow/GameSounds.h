#pragma once

#include <vector>

#include "engine/audio/AudioTypes.h"

// The game's sounds and music, made in code the first time each is asked for and shared from then on. Every
// clip is named (the audio record shows what played by name), starts and ends at silence, and peaks below the
// mixer's limiter so that a sound on its own is never squeezed.
class GameSounds final {
  public:
    GameSounds() = delete;

    // The pops of lifting a layer and putting it down: rising bloops and falling plops at a few pitches, one
    // picked at random each time.
    static const std::vector<engine::AudioClipRef>& Pops();
    // Three layers become one candy layer: a sparkly rising chime.
    static engine::AudioClipRef Merge();
    // A cake is finished: a warm "ta-da".
    static engine::AudioClipRef CakeComplete();
    // A bright rising arpeggio into a ringing chord.
    static engine::AudioClipRef Win();
    // Two soft falling notes.
    static engine::AudioClipRef Lose();
    // The win reward is collected: a bright two-note ding.
    static engine::AudioClipRef CoinCollect();
    // Played once when the game starts.
    static engine::AudioClipRef LaunchJingle();
    // Twelve seconds of gentle chords and melody that loop without a seam.
    static engine::AudioClipRef MusicLoop();
};
