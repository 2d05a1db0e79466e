/*
 * Builds each clip from raw waveforms: a Make function layers voices into one sample buffer with
 * MixInto, giving each a gain and a start time in seconds, and Finish scales the result to its
 * peak and turns it into a named clip. The GameSounds methods hold these clips in function-local
 * statics, so the synthesis runs inside the first call for each sound and later calls hand back
 * the same clip. That first call therefore carries the whole cost of making the sound, the
 * twelve-second music loop being the longest.
 */
#include "flow/GameSounds.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/audio/AdsrEnvelope.h"
#include "engine/audio/AudioSynth.h"
#include "flow/SoundVoices.h"

namespace {

using engine::AudioSynth;
using engine::SampleBuffer;
using engine::Waveform;

// Loud enough to be clear, low enough that a few at once stay under the mixer's limiter.
constexpr float EFFECT_PEAK = 0.55f;
// Used for the win and the launch jingle, which peak a little above the other effects.
constexpr float STINGER_PEAK = 0.62f;
constexpr float POP_PEAK = 0.42f;
// The music lies under the effects.
constexpr float MUSIC_PEAK = 0.4f;

// Normalizing comes last, after all mixing, so the gains inside a Make function only set the
// balance between its voices. How loud the finished clip is depends on `peak` alone. The buffer is
// taken by value and moved on, which spares a copy of the samples.
engine::AudioClipRef Finish(std::string name, SampleBuffer sound, float peak) {
    AudioSynth::Normalize(sound, peak);
    return AudioSynth::ToClip(std::move(name), std::move(sound));
}

// Note numbers follow the MIDI scale: 60 is middle C, one step is a semitone, and 12 steps up
// double the frequency.
double Midi(int note) {
    return SoundVoices::Frequency(note);
}

// `pitch` multiplies the sweep frequencies and leaves the lengths alone, so the variants differ in
// tone but not in timing. At 1.12 the rising sweep runs from 358.4 to 963.2 Hz instead of 320 to
// 860.
engine::AudioClipRef MakePop(bool rising, double pitch) {
    SampleBuffer sound;
    if (rising) {
        sound = AudioSynth::Sweep(Waveform::Sine, 320.0 * pitch, 860.0 * pitch, 0.08);
        // A faint copy at exactly twice the frequency, one octave up. It is mixed in before the
        // decay so that both sweeps fade together.
        AudioSynth::MixInto(sound, AudioSynth::Sweep(Waveform::Sine, 640.0 * pitch, 1720.0 * pitch, 0.08),
                            0.15f);
        AudioSynth::ApplyDecay(sound, 0.12);
    } else {
        sound = AudioSynth::Sweep(Waveform::Sine, 640.0 * pitch, 200.0 * pitch, 0.1);
        AudioSynth::ApplyDecay(sound, 0.1);
        // The thump stays at 110 Hz whatever the pitch, and it gets its own, faster decay before
        // it is mixed in, so it dies away ahead of the falling sweep.
        SampleBuffer thump = AudioSynth::Tone(Waveform::Sine, 110.0, 0.08);
        AudioSynth::ApplyDecay(thump, 0.07);
        AudioSynth::MixInto(sound, thump, 0.5f);
    }
    // Both kinds of pop share this short noise click at the start. It is filtered and faded on its
    // own first, since doing so after mixing would dull and shorten the sweep as well.
    SampleBuffer tick = AudioSynth::Noise(engine::NoiseColor::Pink, 0.012, 7);
    AudioSynth::LowPass(tick, 2500.0);
    AudioSynth::ApplyDecay(tick, 0.012);
    AudioSynth::MixInto(sound, tick, 0.25f);
    return Finish(rising ? "pop_lift" : "pop_drop", std::move(sound), POP_PEAK);
}

engine::AudioClipRef MakeMerge() {
    // The buffer starts empty and takes its length from what is mixed into it, as in the other
    // effects below.
    SampleBuffer sound;
    constexpr std::array<int, 4> RISING{84, 88, 91, 96};
    for (std::size_t i = 0; i < RISING.size(); ++i) {
        const double at = 0.06 * static_cast<double>(i);
        // The length shrinks by as much as the start is delayed, so the four bells all stop at
        // 0.85 s. The last one starts at 0.18 s and lasts 0.67 s.
        AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(RISING[i]), 0.85 - at, 0.55), 0.8f, at);
    }
    SampleBuffer glide = AudioSynth::Sweep(Waveform::Sine, 700.0, 2100.0, 0.25);
    AudioSynth::ApplyDecay(glide, 0.3);
    AudioSynth::MixInto(sound, glide, 0.15f);
    AudioSynth::MixInto(sound, SoundVoices::Shimmer(0.6, 0.35), 0.18f, 0.05);
    return Finish("merge", std::move(sound), EFFECT_PEAK);
}

engine::AudioClipRef MakeCakeComplete() {
    SampleBuffer sound;
    // "Ta": a short G major pickup. "Da": the C major chord it resolves to, held, with a bell on top.
    for (const int note : {67, 71, 74}) {
        AudioSynth::MixInto(sound, SoundVoices::Horn(Midi(note), 0.14), 0.5f);
    }
    // Start of the held chord in seconds. The pickup notes last 0.14 s, which leaves a gap of 0.03
    // s that separates the two chords. Everything mixed in below starts at this same moment.
    constexpr double DA = 0.17;
    for (const int note : {72, 76, 79, 84}) {
        AudioSynth::MixInto(sound, SoundVoices::Horn(Midi(note), 0.95), 0.5f, DA);
    }
    AudioSynth::MixInto(sound, SoundVoices::Bass(Midi(48), 0.95), 0.6f, DA);
    AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(96), 1.0, 0.8), 0.35f, DA);
    AudioSynth::MixInto(sound, SoundVoices::Shimmer(0.5, 0.3), 0.1f, DA);
    return Finish("cake_complete", std::move(sound), EFFECT_PEAK);
}

engine::AudioClipRef MakeWin() {
    SampleBuffer sound;
    constexpr std::array<int, 5> ARPEGGIO{72, 76, 79, 84, 88};
    constexpr double STEP = 0.09;
    for (std::size_t i = 0; i < ARPEGGIO.size(); ++i) {
        AudioSynth::MixInto(sound, SoundVoices::Mallet(Midi(ARPEGGIO[i]), 0.5), 0.7f,
                            STEP * static_cast<double>(i));
    }
    // The chord enters one step after the last arpeggio note: 5 steps of 0.09 s make 0.45 s. That
    // last note starts at 0.36 s and lasts 0.5 s, so it still rings under the chord. Adding a note
    // to ARPEGGIO moves the chord back by itself.
    constexpr double CHORD = STEP * ARPEGGIO.size();
    for (const int note : {60, 64, 67, 72}) {
        AudioSynth::MixInto(sound, SoundVoices::Pad(Midi(note), 1.4), 0.35f, CHORD);
    }
    AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(96), 1.3, 1.0), 0.45f, CHORD);
    // The second, lower bell comes 0.05 s behind the first, so the two are heard as a quick pair
    // instead of one stroke.
    AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(91), 1.2, 0.9), 0.3f, CHORD + 0.05);
    AudioSynth::MixInto(sound, SoundVoices::Shimmer(0.9, 0.5), 0.12f, CHORD);
    return Finish("win", std::move(sound), STINGER_PEAK);
}

engine::AudioClipRef MakeLose() {
    // The first note sags by a semitone, 67 to 66, and the second slides down four, 64 to 60. The
    // envelopes fade each note in and out, so neither starts or stops with a click.
    SampleBuffer first = AudioSynth::Sweep(Waveform::Triangle, Midi(67), Midi(66), 0.32);
    engine::AdsrEnvelope(0.02, 0.1, 0.7f, 0.12).Apply(first);
    SampleBuffer second = AudioSynth::Sweep(Waveform::Triangle, Midi(64), Midi(60), 0.7);
    engine::AdsrEnvelope(0.02, 0.2, 0.6f, 0.4).Apply(second);
    SampleBuffer sound;
    AudioSynth::MixInto(sound, first);
    // Starts at 0.3 s, while the first note runs until 0.32 s: the end of one release overlaps the
    // attack of the next, and no hole is heard between them.
    AudioSynth::MixInto(sound, second, 1.0f, 0.3);
    AudioSynth::MixInto(sound, SoundVoices::Bass(Midi(48), 0.75), 0.5f, 0.3);
    // Filtering the finished mix softens both notes and the bass alike. It has to come before
    // Finish, which then makes up for the level the filter takes away.
    AudioSynth::LowPass(sound, 2200.0);
    return Finish("lose", std::move(sound), EFFECT_PEAK);
}

engine::AudioClipRef MakeCoinCollect() {
    SampleBuffer sound;
    AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(83), 0.2, 0.15), 0.7f);
    // The second, higher and louder bell enters at 0.075 s while the first, 0.2 s long, is still
    // sounding. The clip ends with it at 0.675 s.
    AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(88), 0.6, 0.4), 1.0f, 0.075);
    return Finish("coin_collect", std::move(sound), EFFECT_PEAK);
}

engine::AudioClipRef MakeLaunchJingle() {
    SampleBuffer sound;
    // (note, start, length): up the C major chord, a turn, and a ringing close.
    constexpr std::array<std::array<double, 3>, 6> MELODY{
        {{72, 0.0, 0.3}, {76, 0.15, 0.3}, {79, 0.3, 0.3}, {84, 0.45, 0.5}, {81, 0.75, 0.3}, {79, 0.9, 0.4}}};
    // The table holds doubles so that notes and times fit in one array. The notes are whole
    // numbers, so the cast back to int loses nothing.
    for (const auto& [note, start, length] : MELODY) {
        AudioSynth::MixInto(sound, SoundVoices::Mallet(Midi(static_cast<int>(note)), length), 0.7f, start);
    }
    // The closing bells and the last bass note start here and last 0.9 s, which ends them at 2.0 s
    // together with the pads that lie under the whole jingle. Moving this time means adjusting the
    // pad length as well.
    constexpr double CLOSE = 1.1;
    for (const int note : {84, 88, 91}) {
        AudioSynth::MixInto(sound, SoundVoices::Bell(Midi(note), 0.9, 0.7), 0.3f, CLOSE);
    }
    for (const int note : {60, 64, 67}) {
        AudioSynth::MixInto(sound, SoundVoices::Pad(Midi(note), 2.0), 0.25f);
    }
    AudioSynth::MixInto(sound, SoundVoices::Bass(Midi(48), 0.7), 0.5f);
    AudioSynth::MixInto(sound, SoundVoices::Bass(Midi(43), 0.35), 0.4f, 0.75);
    AudioSynth::MixInto(sound, SoundVoices::Bass(Midi(48), 0.9), 0.5f, CLOSE);
    return Finish("launch_jingle", std::move(sound), STINGER_PEAK);
}

// Four bars of 4/4 at 80 beats a minute: C, Am, F, G and back to C. Every note ends within the loop, so its
// end meets its start the way one bar meets the next.
engine::AudioClipRef MakeMusicLoop() {
    // Seconds in a beat: 60 / 80 = 0.75. A bar is then 3 s and the whole loop 12 s.
    constexpr double BEAT = 0.75;
    constexpr int BEATS_PER_BAR = 4;
    constexpr double BAR = BEAT * BEATS_PER_BAR;
    constexpr int BARS = 4;
    constexpr double LOOP = BAR * BARS;
    // `chord` runs from low to high, which the TURN pattern below relies on for its rise and fall.
    // `bass` holds one note for each half of the bar.
    struct Bar {
        std::array<int, 4> chord;
        std::array<int, 2> bass;
    };
    constexpr std::array<Bar, BARS> BARS_OF_LOOP{{
        {{60, 64, 67, 71}, {48, 43}},
        {{57, 60, 64, 67}, {45, 40}},
        {{53, 57, 60, 64}, {41, 48}},
        {{55, 59, 62, 67}, {43, 50}},
    }};
    // (note, beat, beats) over the whole loop.
    constexpr std::array<std::array<double, 3>, 17> MELODY{{{76, 0, 1},
                                                            {79, 1, 1},
                                                            {84, 2, 0.5},
                                                            {83, 2.5, 0.5},
                                                            {79, 3, 1},
                                                            {76, 4, 1},
                                                            {72, 5, 1},
                                                            {74, 6, 1},
                                                            {76, 7, 1},
                                                            {77, 8, 1},
                                                            {81, 9, 1},
                                                            {84, 10, 1},
                                                            {81, 11, 1},
                                                            {79, 12, 1.5},
                                                            {77, 13.5, 0.5},
                                                            {76, 14, 1},
                                                            {74, 15, 1}}};

    // The buffer has its full length from the start, and the notes are then laid into it.
    SampleBuffer music = AudioSynth::Silence(LOOP);
    const auto place = [&](const SampleBuffer& note, float gain, double at) {
        AudioSynth::MixInto(music, note, gain, at);
    };
    // A note may ring past its beats, but never past the end of the loop.
    const auto ringFor = [&](double at, double wanted) { return std::min(wanted, LOOP - at); };

    for (int bar = 0; bar < BARS; ++bar) {
        const Bar& chords = BARS_OF_LOOP[static_cast<std::size_t>(bar)];
        const double start = BAR * bar;
        for (const int note : chords.chord) {
            place(SoundVoices::Pad(Midi(note), BAR), 0.16f, start);
        }
        // Each bass note fills half a bar less 0.05 s, so it lasts 1.45 s and stops just before
        // the next begins. The last one starts at 10.5 s and ends at 11.95 s, inside the loop
        // without needing ringFor.
        place(SoundVoices::Bass(Midi(chords.bass[0]), 2.0 * BEAT - 0.05), 0.45f, start);
        place(SoundVoices::Bass(Midi(chords.bass[1]), 2.0 * BEAT - 0.05), 0.35f, start + 2.0 * BEAT);
        // A music box turning over the chord an octave up, in eighths: up, and back down.
        constexpr std::array<std::size_t, 8> TURN{0, 1, 2, 3, 2, 1, 2, 1};
        for (std::size_t eighth = 0; eighth < TURN.size(); ++eighth) {
            // An eighth is half a beat, 0.375 s. In the first bar the pattern plays 72, 76, 79,
            // 83, 79, 76, 79, 76. The last bell of the loop starts at 11.625 s, so ringFor cuts it
            // from 0.6 s to 0.375 s.
            const double at = start + BEAT * 0.5 * static_cast<double>(eighth);
            place(SoundVoices::Bell(Midi(chords.chord[TURN[eighth]] + 12), ringFor(at, 0.6), 0.35), 0.07f,
                  at);
        }
    }
    for (const auto& [note, beat, beats] : MELODY) {
        const double at = beat * BEAT;
        place(SoundVoices::Mallet(Midi(static_cast<int>(note)), ringFor(at, beats * BEAT + 0.5)), 0.3f, at);
    }
    // Brings the buffer back to the exact frame count of the loop, should rounding of start times
    // and lengths have pushed a note a frame past it. Extra frames would delay each repeat.
    music.resize(AudioSynth::FrameCount(LOOP), 0.0f);
    return Finish("music_loop", std::move(music), MUSIC_PEAK);
}

}  // namespace

const std::vector<engine::AudioClipRef>& GameSounds::Pops() {
    // Two lifts come first, then two drops. Both lifts carry the name "pop_lift" and both drops
    // "pop_drop", so the name does not tell the pitches apart.
    static const std::vector<engine::AudioClipRef> pops{MakePop(true, 1.0), MakePop(true, 1.12),
                                                        MakePop(false, 0.92), MakePop(false, 1.05)};
    return pops;
}

engine::AudioClipRef GameSounds::Merge() {
    static const engine::AudioClipRef clip = MakeMerge();
    return clip;
}

engine::AudioClipRef GameSounds::CakeComplete() {
    static const engine::AudioClipRef clip = MakeCakeComplete();
    return clip;
}

engine::AudioClipRef GameSounds::Win() {
    static const engine::AudioClipRef clip = MakeWin();
    return clip;
}

engine::AudioClipRef GameSounds::Lose() {
    static const engine::AudioClipRef clip = MakeLose();
    return clip;
}

engine::AudioClipRef GameSounds::CoinCollect() {
    static const engine::AudioClipRef clip = MakeCoinCollect();
    return clip;
}

engine::AudioClipRef GameSounds::LaunchJingle() {
    static const engine::AudioClipRef clip = MakeLaunchJingle();
    return clip;
}

// The clip is exactly one pass of the loop; repeating it is left to whoever plays it.
engine::AudioClipRef GameSounds::MusicLoop() {
    static const engine::AudioClipRef clip = MakeMusicLoop();
    return clip;
}
