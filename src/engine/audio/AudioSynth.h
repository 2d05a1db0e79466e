#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {

// Builds the game's sounds in code: generate tones and noise, shape them, layer them, then turn the result
// into a clip. Every buffer is mono at the mixer rate; times are in seconds.
class AudioSynth final {
  public:
    AudioSynth() = delete;

    // Long enough to hide the jump at a clip's ends, short enough not to soften a hit.
    static constexpr double EDGE_FADE_SECONDS = 0.004;

    static std::size_t FrameCount(double seconds);

    static SampleBuffer Silence(double seconds);
    static SampleBuffer Tone(Waveform waveform, double frequency, double seconds);
    // A tone that glides from one frequency to another over its length.
    static SampleBuffer Sweep(Waveform waveform, double startFrequency, double endFrequency, double seconds,
                              SweepCurve curve = SweepCurve::Exponential);
    static SampleBuffer Noise(NoiseColor color, double seconds, std::uint64_t seed);

    // Fades to -60 dB over `decaySeconds`, the way a struck or plucked thing dies away.
    static void ApplyDecay(SampleBuffer& samples, double decaySeconds);
    static void LowPass(SampleBuffer& samples, double cutoffHz);
    static void HighPass(SampleBuffer& samples, double cutoffHz);
    static void Scale(SampleBuffer& samples, float gain);
    // Adds `layer` times `gain` into `target` from `offsetSeconds` on, growing `target` when the layer runs
    // past it.
    static void MixInto(SampleBuffer& target, std::span<const float> layer, float gain = 1.0f,
                        double offsetSeconds = 0.0);
    // Scales so the loudest sample reaches `peak`; a silent buffer stays silent.
    static void Normalize(SampleBuffer& samples, float peak);
    // Raised-cosine fades at both ends: the first and last samples become exactly zero.
    static void FadeEdges(SampleBuffer& samples, double fadeSeconds = EDGE_FADE_SECONDS);
    // Linear interpolation between neighbouring samples; both rates must be positive.
    static SampleBuffer Resample(std::span<const float> samples, int fromRate, int toRate);

    // Fades the edges so that the clip cannot click, then wraps it.
    static AudioClipRef ToClip(std::string name, SampleBuffer samples);
    // Half a second of 440 Hz at half scale with a soft attack and release: for checking a device works.
    static AudioClipRef TestTone();
};

}  // namespace engine
