#include "flow/GameSounds.h"

#include <array>

#include "engine/AudioSynth.h"

namespace {

using engine::AudioSynth;
using engine::SampleBuffer;

// A plucked bell-like note: a sine with a quieter octave above, dying away.
SampleBuffer Note(double frequency, double seconds, double decay) {
    SampleBuffer note = AudioSynth::Tone(engine::Waveform::Sine, frequency, seconds);
    const SampleBuffer octave = AudioSynth::Tone(engine::Waveform::Triangle, frequency * 2.0, seconds);
    AudioSynth::MixInto(note, octave, 0.25f);
    AudioSynth::ApplyDecay(note, decay);
    return note;
}

constexpr float PEAK = 0.7f;

}  // namespace

engine::AudioClipRef GameSounds::Win() {
    // C5, E5, G5, C6.
    constexpr std::array<double, 4> notes{523.25, 659.25, 783.99, 1046.50};
    constexpr double STEP = 0.11;
    SampleBuffer sound;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        AudioSynth::MixInto(sound, Note(notes[i], last ? 0.9 : 0.35, last ? 0.85 : 0.3), 1.0f,
                            STEP * static_cast<double>(i));
    }
    AudioSynth::Normalize(sound, PEAK);
    return AudioSynth::ToClip("win", std::move(sound));
}

engine::AudioClipRef GameSounds::Lose() {
    SampleBuffer first = AudioSynth::Sweep(engine::Waveform::Triangle, 392.0, 370.0, 0.3);
    AudioSynth::ApplyDecay(first, 0.35);
    SampleBuffer second = AudioSynth::Sweep(engine::Waveform::Triangle, 330.0, 262.0, 0.6);
    AudioSynth::ApplyDecay(second, 0.65);
    SampleBuffer sound;
    AudioSynth::MixInto(sound, first);
    AudioSynth::MixInto(sound, second, 1.0f, 0.28);
    AudioSynth::LowPass(sound, 2400.0);
    AudioSynth::Normalize(sound, PEAK);
    return AudioSynth::ToClip("lose", std::move(sound));
}

engine::AudioClipRef GameSounds::Pop(double pitch) {
    SampleBuffer sound = AudioSynth::Sweep(engine::Waveform::Sine, 900.0 * pitch, 260.0 * pitch, 0.09);
    AudioSynth::ApplyDecay(sound, 0.09);
    SampleBuffer click = AudioSynth::Noise(engine::NoiseColor::Pink, 0.012, 7);
    AudioSynth::LowPass(click, 3000.0);
    AudioSynth::MixInto(sound, click, 0.3f);
    AudioSynth::Normalize(sound, 0.5f);
    return AudioSynth::ToClip("pop", std::move(sound));
}
