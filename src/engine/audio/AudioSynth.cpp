/*
 * Generates mono sample buffers and shapes them step by step. The generators return new buffers
 * sized by FrameCount, most of the shaping functions change a buffer in place, and ToClip ends the
 * chain by handing the samples to a clip. No state is kept between calls, so the result depends
 * only on the arguments and on the order in which the steps are applied.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "engine/audio/AdsrEnvelope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/Oscillator.h"

namespace engine {

// Rounds to the nearest frame, so 0.004 s is 192. Zero, negative and non-finite times give 0,
// which makes the generators return an empty buffer.
std::size_t AudioSynth::FrameCount(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return 0;
    }
    return static_cast<std::size_t>(std::llround(seconds * MIXER_SAMPLE_RATE));
}

SampleBuffer AudioSynth::Silence(double seconds) {
    return SampleBuffer(FrameCount(seconds), 0.0f);
}

SampleBuffer AudioSynth::Tone(Waveform waveform, double frequency, double seconds) {
    return Sweep(waveform, frequency, frequency, seconds, SweepCurve::Linear);
}

SampleBuffer AudioSynth::Sweep(Waveform waveform, double startFrequency, double endFrequency, double seconds,
                               SweepCurve curve) {
    SampleBuffer samples(FrameCount(seconds));
    Oscillator oscillator(waveform, startFrequency);
    // A geometric glide needs two positive ends; otherwise it falls back to a straight one.
    const bool exponential = curve == SweepCurve::Exponential && startFrequency > 0.0 && endFrequency > 0.0;
    // Dividing by size - 1 puts the last sample exactly on the end frequency; the fallback of 1.0
    // avoids 0/0 for a single sample.
    const double last = samples.size() > 1 ? static_cast<double>(samples.size() - 1) : 1.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / last;
        // Halfway from 200 to 800 Hz the exponential glide is at 400 and the linear one at 500.
        // The oscillator keeps its phase across these changes, so the wave itself does not jump.
        oscillator.SetFrequency(exponential
                                    ? startFrequency * std::pow(endFrequency / startFrequency, progress)
                                    : startFrequency + (endFrequency - startFrequency) * progress);
        samples[i] = oscillator.Next();
    }
    return samples;
}

SampleBuffer AudioSynth::Noise(NoiseColor color, double seconds, std::uint64_t seed) {
    SampleBuffer samples(FrameCount(seconds));
    NoiseGenerator generator(color, seed);
    std::generate(samples.begin(), samples.end(), [&] { return generator.Next(); });
    return samples;
}

// The gain reaches 0.001, which is -60 dB, after decaySeconds and keeps falling at the same rate
// beyond it. A decay time that is not positive and finite silences the buffer.
void AudioSynth::ApplyDecay(SampleBuffer& samples, double decaySeconds) {
    if (!std::isfinite(decaySeconds) || decaySeconds <= 0.0) {
        std::fill(samples.begin(), samples.end(), 0.0f);
        return;
    }
    // Multiplying by a constant per sample is an exact exponential, without calling exp() every time.
    const double perSample = std::pow(0.001, 1.0 / (decaySeconds * MIXER_SAMPLE_RATE));
    double gain = 1.0;
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
        gain *= perSample;
    }
}

// Each call uses a new filter that starts from zero, so nothing carries over from one buffer to
// another.
void AudioSynth::LowPass(SampleBuffer& samples, double cutoffHz) {
    OnePoleFilter(FilterMode::LowPass, cutoffHz).Process(samples);
}

void AudioSynth::HighPass(SampleBuffer& samples, double cutoffHz) {
    OnePoleFilter(FilterMode::HighPass, cutoffHz).Process(samples);
}

void AudioSynth::Scale(SampleBuffer& samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

// `layer` must not view `target` itself, because the resize can move the samples it points to. A
// negative offset counts as 0. A 24000-frame layer at 0.75 s starts at frame 36000, so a
// 48000-frame target grows to 60000.
void AudioSynth::MixInto(SampleBuffer& target, std::span<const float> layer, float gain,
                         double offsetSeconds) {
    const std::size_t offset = FrameCount(offsetSeconds);
    if (target.size() < offset + layer.size()) {
        target.resize(offset + layer.size(), 0.0f);
    }
    for (std::size_t i = 0; i < layer.size(); ++i) {
        target[offset + i] += layer[i] * gain;
    }
}

void AudioSynth::Normalize(SampleBuffer& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Guards the division for a silent or empty buffer. Otherwise quiet sounds are raised as well
    // as loud ones lowered: a loudest sample of 0.25 with a peak of 0.5 gives a gain of 2.
    if (loudest > 0.0f) {
        Scale(samples, peak / loudest);
    }
}

void AudioSynth::FadeEdges(SampleBuffer& samples, double fadeSeconds) {
    // Capped at half the buffer so that the two fades never overlap and scale a sample twice.
    const std::size_t fade = std::min(FrameCount(fadeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const auto gain =
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

SampleBuffer AudioSynth::Resample(std::span<const float> samples, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0) {
        throw std::invalid_argument("AudioSynth::Resample needs positive sample rates");
    }
    if (fromRate == toRate || samples.empty()) {
        return SampleBuffer(samples.begin(), samples.end());
    }
    // Source samples per output sample: 24000 to 48000 gives 0.5, so 3 samples become 6, read at
    // 0, 0.5, 1, 1.5, 2 and 2.5.
    const double step = static_cast<double>(fromRate) / toRate;
    const auto count = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::llround(static_cast<double>(samples.size()) / step)));
    SampleBuffer resampled(count);
    const std::size_t last = samples.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto index = std::min(static_cast<std::size_t>(position), last);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // Past the final sample there is no neighbour, so it is paired with itself and its value
        // is held, as at position 2.5 of 3 samples.
        const float next = samples[std::min(index + 1, last)];
        resampled[i] = samples[index] + (next - samples[index]) * fraction;
    }
    return resampled;
}

AudioClipRef AudioSynth::ToClip(std::string name, SampleBuffer samples) {
    FadeEdges(samples);
    return AudioClip::Create(std::move(name), std::move(samples));
}

AudioClipRef AudioSynth::TestTone() {
    SampleBuffer samples = Tone(Waveform::Sine, 440.0, 0.5);
    AdsrEnvelope(0.02, 0.1, 0.7f, 0.15).Apply(samples);
    // Comes after the envelope, so the peak is measured on the shaped tone.
    Normalize(samples, 0.5f);
    return ToClip("TestTone", std::move(samples));
}

}  // namespace engine
