#pragma once

#include "engine/audio/AudioTypes.h"

// The instruments the game's sounds are played on, each one note at a time. Every note rises from silence
// and dies back to it within its length, so notes can be laid side by side and end to end without a click.
class SoundVoices final {
  public:
    SoundVoices() = delete;

    // The frequency of a note by its MIDI number: 60 is middle C, 69 the A at 440 Hz.
    static double Frequency(int midiNote);

    // A struck glass bell: a sine with a touch of its upper partials, ringing out over `decay` seconds.
    static engine::SampleBuffer Bell(double frequency, double seconds, double decay);
    // A soft mallet on wood: round, short and warm.
    static engine::SampleBuffer Mallet(double frequency, double seconds);
    // A held, breathy chord tone that swells in and fades out over its length.
    static engine::SampleBuffer Pad(double frequency, double seconds);
    // A warm low note with a gentle pluck.
    static engine::SampleBuffer Bass(double frequency, double seconds);
    // A bright brassy tone, low-passed to stay warm: for fanfares.
    static engine::SampleBuffer Horn(double frequency, double seconds);
    // A hiss of air high up, for sparkle.
    static engine::SampleBuffer Shimmer(double seconds, double decay);
};
