#include "flow/SoundVoices.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AdsrEnvelope.h"
#include "engine/audio/AudioSynth.h"

namespace {

using engine::AdsrEnvelope;
using engine::AudioSynth;
using engine::SampleBuffer;
using engine::Waveform;

// A few milliseconds of rise: enough to keep the start of a note from clicking, short enough to stay a hit.
constexpr double STRIKE_SECONDS = 0.004;

// Fades the very start in and the tail out, so the note starts and ends at silence whatever it holds.
void Enclose(SampleBuffer& note, double releaseSeconds) {
    AdsrEnvelope(STRIKE_SECONDS, 0.0, 1.0f, releaseSeconds).Apply(note);
}

}  // namespace

double SoundVoices::Frequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

SampleBuffer SoundVoices::Bell(double frequency, double seconds, double decay) {
    SampleBuffer note = AudioSynth::Tone(Waveform::Sine, frequency, seconds);
    // The partials of a small bell, not quite whole multiples, and dying faster than the fundamental.
    SampleBuffer second = AudioSynth::Tone(Waveform::Sine, frequency * 2.01, seconds);
    AudioSynth::ApplyDecay(second, decay * 0.5);
    SampleBuffer third = AudioSynth::Tone(Waveform::Sine, frequency * 3.98, seconds);
    AudioSynth::ApplyDecay(third, decay * 0.25);
    AudioSynth::MixInto(note, second, 0.35f);
    AudioSynth::MixInto(note, third, 0.12f);
    AudioSynth::ApplyDecay(note, decay);
    Enclose(note, std::min(0.05, seconds * 0.3));
    return note;
}

SampleBuffer SoundVoices::Mallet(double frequency, double seconds) {
    SampleBuffer note = AudioSynth::Tone(Waveform::Sine, frequency, seconds);
    SampleBuffer body = AudioSynth::Tone(Waveform::Triangle, frequency, seconds);
    AudioSynth::ApplyDecay(body, 0.12);
    AudioSynth::MixInto(note, body, 0.3f);
    SampleBuffer knock = AudioSynth::Tone(Waveform::Sine, frequency * 4.0, seconds);
    AudioSynth::ApplyDecay(knock, 0.03);
    AudioSynth::MixInto(note, knock, 0.15f);
    AudioSynth::ApplyDecay(note, std::min(seconds, 0.9));
    Enclose(note, std::min(0.08, seconds * 0.3));
    return note;
}

SampleBuffer SoundVoices::Pad(double frequency, double seconds) {
    // Two sines a few cents apart beat slowly against each other, which makes the tone breathe.
    SampleBuffer note = AudioSynth::Tone(Waveform::Sine, frequency * 0.998, seconds);
    AudioSynth::MixInto(note, AudioSynth::Tone(Waveform::Sine, frequency * 1.002, seconds));
    SampleBuffer air = AudioSynth::Tone(Waveform::Triangle, frequency * 2.0, seconds);
    AudioSynth::LowPass(air, 1800.0);
    AudioSynth::MixInto(note, air, 0.2f);
    AdsrEnvelope(std::min(0.35, seconds * 0.3), 0.4, 0.75f, std::min(0.9, seconds * 0.4)).Apply(note);
    return note;
}

SampleBuffer SoundVoices::Bass(double frequency, double seconds) {
    SampleBuffer note = AudioSynth::Tone(Waveform::Sine, frequency, seconds);
    SampleBuffer edge = AudioSynth::Tone(Waveform::Triangle, frequency * 2.0, seconds);
    AudioSynth::ApplyDecay(edge, 0.15);
    AudioSynth::MixInto(note, edge, 0.25f);
    AdsrEnvelope(0.01, 0.3, 0.6f, std::min(0.4, seconds * 0.4)).Apply(note);
    return note;
}

SampleBuffer SoundVoices::Horn(double frequency, double seconds) {
    SampleBuffer note = AudioSynth::Tone(Waveform::Saw, frequency, seconds);
    AudioSynth::MixInto(note, AudioSynth::Tone(Waveform::Saw, frequency * 1.003, seconds), 0.6f);
    AudioSynth::LowPass(note, 1400.0);
    AudioSynth::LowPass(note, 2600.0);
    AudioSynth::MixInto(note, AudioSynth::Tone(Waveform::Sine, frequency, seconds), 0.8f);
    AdsrEnvelope(0.03, 0.15, 0.7f, std::min(0.45, seconds * 0.5)).Apply(note);
    return note;
}

SampleBuffer SoundVoices::Shimmer(double seconds, double decay) {
    SampleBuffer hiss = AudioSynth::Noise(engine::NoiseColor::White, seconds, 11);
    AudioSynth::HighPass(hiss, 6000.0);
    AudioSynth::HighPass(hiss, 4000.0);
    AdsrEnvelope(0.02, 0.0, 1.0f, 0.0).Apply(hiss);
    AudioSynth::ApplyDecay(hiss, decay);
    Enclose(hiss, std::min(0.05, seconds * 0.3));
    return hiss;
}
