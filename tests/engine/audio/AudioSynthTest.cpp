/*
 * Generates tones, sweeps and noise, shapes them with envelopes, filters and fades, and checks the
 * resulting samples. Three measures carry most tests: SignChanges stands in for pitch, Peak for
 * the highest level and Rms for loudness. Expected values follow from the sample rate of 48000 per
 * second, so durations turn into sample counts and frequencies into cycles. The shaping functions
 * change the buffer they are given, and the tests then read single samples or measure the whole
 * buffer.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/audio/AdsrEnvelope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/Oscillator.h"

namespace engine {
namespace {

// Zero counts as positive, so a wave that touches zero between two positive samples adds nothing.
// Each full cycle contributes two changes.
int SignChanges(const SampleBuffer& samples) {
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++changes;
        }
    }
    return changes;
}

float Peak(const SampleBuffer& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Sums in double, so that adding tens of thousands of small squares loses little precision. The
// buffer must not be empty, since the sum is divided by its size.
float Rms(const SampleBuffer& samples) {
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double total, float s) { return total + double(s) * s; });
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(AudioSynthTest, EveryWaveformCrossesZeroTwicePerCycle) {
    for (const Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        const SampleBuffer tone = AudioSynth::Tone(waveform, 1000.0, 1.0);
        ASSERT_EQ(tone.size(), 48000u);
        // 1000 cycles cross zero 2000 times; the margin of 1 covers the crossing at the very
        // start, which has no sample before it.
        EXPECT_NEAR(SignChanges(tone), 2000, 1) << "waveform " << static_cast<int>(waveform);
        // A cycle has 48 samples, so a saw climbs about 0.042 per sample and its highest one may
        // miss 1 by that much.
        EXPECT_NEAR(Peak(tone), 1.0f, 0.05f) << "waveform " << static_cast<int>(waveform);
        EXPECT_NEAR(tone.front(), 0.0f, 1e-6f) << "waveform " << static_cast<int>(waveform);
    }
}

TEST(AudioSynthTest, SineMatchesItsFormula) {
    const SampleBuffer tone = AudioSynth::Tone(Waveform::Sine, 440.0, 0.1);
    for (std::size_t i = 0; i < tone.size(); i += 97) {
        EXPECT_NEAR(tone[i], std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / MIXER_SAMPLE_RATE), 1e-4)
            << "sample " << i;
    }
}

TEST(AudioSynthTest, SweepKeepsItsPhaseAndEndsAtTheNewPitch) {
    const SampleBuffer sweep = AudioSynth::Sweep(Waveform::Sine, 200.0, 2000.0, 0.5);
    // A phase that jumped when the pitch moved would show as a step larger than the steepest slope allows.
    const double steepest = 2.0 * std::numbers::pi * 2000.0 / MIXER_SAMPLE_RATE;
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        ASSERT_LE(std::abs(sweep[i] - sweep[i - 1]), steepest * 1.001) << "sample " << i;
    }
    const SampleBuffer lastTenth(sweep.end() - 2400, sweep.end());
    // An exponential sweep spends its last tenth between about 1600 and 2000 Hz.
    EXPECT_NEAR(SignChanges(lastTenth), 2 * 1800 / 20, 10);

    Oscillator oscillator(Waveform::Sine, 1000.0);
    oscillator.SetFrequency(1e9);
    // The frequency is capped at half the sample rate, 24000 Hz, the highest that samples at this
    // rate can represent.
    EXPECT_DOUBLE_EQ(oscillator.frequency(), MIXER_SAMPLE_RATE / 2.0);
}

TEST(AudioSynthTest, NoiseIsTheSameForTheSameSeedAndPinkIsDarker) {
    for (const NoiseColor color : {NoiseColor::White, NoiseColor::Pink}) {
        const SampleBuffer first = AudioSynth::Noise(color, 0.2, 42);
        EXPECT_EQ(first, AudioSynth::Noise(color, 0.2, 42));
        EXPECT_NE(first, AudioSynth::Noise(color, 0.2, 43));
        EXPECT_LE(Peak(first), 1.0f);
        EXPECT_GT(Rms(first), 0.1f);
        EXPECT_NEAR(std::accumulate(first.begin(), first.end(), 0.0) / double(first.size()), 0.0, 0.05);
    }
    // White noise jumps about as much as its level from one sample to the next; pink moves far more slowly.
    auto roughness = [](const SampleBuffer& noise) {
        SampleBuffer steps(noise.size() - 1);
        for (std::size_t i = 1; i < noise.size(); ++i) {
            steps[i - 1] = noise[i] - noise[i - 1];
        }
        return Rms(steps) / Rms(noise);
    };
    // Neighbouring white samples are independent, so their difference has twice the variance, and
    // its RMS is the square root of 2 times the level.
    EXPECT_NEAR(roughness(AudioSynth::Noise(NoiseColor::White, 1.0, 7)), std::sqrt(2.0f), 0.05f);
    EXPECT_LT(roughness(AudioSynth::Noise(NoiseColor::Pink, 1.0, 7)), 0.8f);
}

TEST(AudioSynthTest, ClipsStartAndEndAtSilence) {
    // A held full-scale level is the worst case: without a fade it would start and stop with a full jump.
    const AudioClipRef clip = AudioSynth::ToClip("hold", SampleBuffer(AudioSynth::FrameCount(0.2), 1.0f));
    const auto samples = clip->samples();
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    const std::size_t fade = AudioSynth::FrameCount(AudioSynth::EDGE_FADE_SECONDS);
    for (std::size_t i = 1; i <= fade; ++i) {
        EXPECT_GT(samples[i], samples[i - 1]) << "sample " << i;
        // A limit of 0.01 per sample means the rise from 0 to 1 has to take at least 100 samples.
        EXPECT_LE(samples[i] - samples[i - 1], 0.01f) << "sample " << i;
        EXPECT_EQ(samples[i], samples[samples.size() - 1 - i]) << "sample " << i;
    }
    EXPECT_EQ(samples[fade], 1.0f);

    // Three samples are too few for two full fades, yet both ends must still come out silent.
    SampleBuffer tiny{1.0f, 1.0f, 1.0f};
    AudioSynth::FadeEdges(tiny);
    EXPECT_EQ(tiny.front(), 0.0f);
    EXPECT_EQ(tiny.back(), 0.0f);
}

TEST(AudioSynthTest, AdsrRisesDecaysHoldsAndReleases) {
    const AdsrEnvelope envelope(0.1, 0.1, 0.5f, 0.2);
    struct Case {
        double time;
        double length;
        float level;
    };
    // The length includes the release: in a 1 s note it starts at 0.8 s from the sustain level
    // 0.5, so 0.9 s is half way down, at 0.25. In the 0.25 s note it starts at 0.05 s, where the
    // attack has reached 0.5, so 0.15 s is again half way down.
    const Case cases[] = {
        {0.0, 1.0, 0.0f},
        {0.05, 1.0, 0.5f},
        {0.1, 1.0, 1.0f},
        {0.15, 1.0, 0.75f},
        {0.5, 1.0, 0.5f},
        {0.9, 1.0, 0.25f},
        {1.0, 1.0, 0.0f},
        {-0.1, 1.0, 0.0f},
        // Shorter than attack plus release: the release starts from wherever the attack got to.
        {0.05, 0.25, 0.5f},
        {0.15, 0.25, 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(envelope.LevelAt(c.time, c.length), c.level, 1e-5f)
            << "t=" << c.time << " of " << c.length;
    }

    SampleBuffer held(AudioSynth::FrameCount(1.0), 1.0f);
    // Apply takes the buffer's own duration as the note length, so the release ends with the last
    // samples.
    envelope.Apply(held);
    EXPECT_NEAR(held[AudioSynth::FrameCount(0.5)], 0.5f, 1e-5f);
    EXPECT_LT(held.back(), 0.001f);
}

TEST(AudioSynthTest, DecayReachesMinusSixtyDecibelsOnTime) {
    SampleBuffer samples(AudioSynth::FrameCount(0.5), 1.0f);
    AudioSynth::ApplyDecay(samples, 0.25);
    EXPECT_FLOAT_EQ(samples.front(), 1.0f);
    EXPECT_NEAR(samples[AudioSynth::FrameCount(0.25)], 0.001f, 1e-5f);
    // The decay is exponential, so half the time gives half the decibels: -30 dB, which is the
    // square root of 0.001, about 0.032.
    EXPECT_NEAR(samples[AudioSynth::FrameCount(0.125)], std::sqrt(0.001f), 1e-4f);
}

TEST(AudioSynthTest, FiltersKeepTheirBandAndCutTheOther) {
    struct Case {
        const char* what;
        void (*filter)(SampleBuffer&, double);
        double toneHz;
        float minRms;
        float maxRms;
    };
    // A full-scale sine has an RMS of about 0.707, the level the limits below are shares of.
    const float fullRms = std::sqrt(0.5f);
    const Case cases[] = {
        {"low-pass keeps a low tone", AudioSynth::LowPass, 50.0, 0.95f * fullRms, fullRms},
        {"low-pass cuts a high tone", AudioSynth::LowPass, 8000.0, 0.0f, 0.05f * fullRms},
        {"high-pass keeps a high tone", AudioSynth::HighPass, 8000.0, 0.9f * fullRms, 1.1f * fullRms},
        {"high-pass cuts a low tone", AudioSynth::HighPass, 20.0, 0.0f, 0.1f * fullRms},
    };
    for (const Case& c : cases) {
        SampleBuffer tone = AudioSynth::Tone(Waveform::Sine, c.toneHz, 1.0);
        // Each tone lies well away from its cutoff: 50 and 8000 Hz against 200 for the low-pass,
        // 20 and 8000 Hz against 500 for the high-pass.
        const double cutoff = c.filter == AudioSynth::LowPass ? 200.0 : 500.0;
        c.filter(tone, cutoff);
        // Skip the filter's settling at the start.
        const float rms = Rms(SampleBuffer(tone.begin() + 4800, tone.end()));
        EXPECT_GE(rms, c.minRms) << c.what;
        EXPECT_LE(rms, c.maxRms) << c.what;
    }
}

TEST(AudioSynthTest, LayersAddUpAtTheirOffsetAndNormaliseToAPeak) {
    SampleBuffer base(10, 0.1f);
    // The layer starts at sample 5 and reaches 5 past the end, so the base grows to 15. Samples 5
    // to 9 hold 0.1 + 0.2 * 0.5 = 0.2, and 10 to 14 only the layer's 0.1.
    AudioSynth::MixInto(base, SampleBuffer(10, 0.2f), 0.5f, 5.0 / MIXER_SAMPLE_RATE);
    ASSERT_EQ(base.size(), 15u);
    EXPECT_FLOAT_EQ(base[4], 0.1f);
    EXPECT_FLOAT_EQ(base[5], 0.2f);
    EXPECT_FLOAT_EQ(base[14], 0.1f);

    AudioSynth::Normalize(base, 0.8f);
    EXPECT_FLOAT_EQ(Peak(base), 0.8f);
    // The peak rises from 0.2 to 0.8, so everything is multiplied by 4, and 0.1 becomes 0.4.
    EXPECT_FLOAT_EQ(base[0], 0.4f);

    SampleBuffer silent(10, 0.0f);
    AudioSynth::Normalize(silent, 0.8f);
    EXPECT_EQ(Peak(silent), 0.0f);
}

TEST(AudioSynthTest, TestToneIsAHalfSecondOf440HzAtHalfScale) {
    const AudioClipRef tone = AudioSynth::TestTone();
    EXPECT_EQ(tone->name(), "TestTone");
    EXPECT_DOUBLE_EQ(tone->duration(), 0.5);
    const SampleBuffer samples(tone->samples().begin(), tone->samples().end());
    EXPECT_FLOAT_EQ(Peak(samples), 0.5f);
    // 220 cycles in half a second cross zero 440 times, with 2 to spare for the silent ends.
    EXPECT_NEAR(SignChanges(samples), 440, 2);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

}  // namespace
}  // namespace engine
