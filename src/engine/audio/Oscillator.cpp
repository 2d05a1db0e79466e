/*
 * Produces a waveform one sample at a time from a phase that runs from 0 to 1 per cycle. Next
 * reads the sample before it advances the phase, so the first one is taken at phase 0. Square and
 * saw waves have their jumps rounded off to reduce aliasing.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Smooths a unit jump that happens at phase 0 of a cycle advancing by `increment` per sample.
double JumpCorrection(double phase, double increment) {
    // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1. A
    // square wave's upward jump at phase 0 thus passes through 1 - 1 = 0.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, double frequency) : waveform_(waveform) {
    SetFrequency(frequency);
}

// The clamp keeps the increment at half a cycle per sample or less. The phase is left alone, so
// the pitch can change mid-tone without a click.
void Oscillator::SetFrequency(double frequency) {
    constexpr double nyquist = MIXER_SAMPLE_RATE / 2.0;
    frequency_ = std::isfinite(frequency) ? std::clamp(frequency, 0.0, nyquist) : 0.0;
    increment_ = frequency_ / MIXER_SAMPLE_RATE;
}

float Oscillator::Next() {
    const float value = Sample();
    // Wrapping keeps the phase small, so precision does not fade over a long tone.
    phase_ = Wrap(phase_ + increment_);
    return value;
}

float Oscillator::Sample() const {
    switch (waveform_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
        case Waveform::Triangle:
            if (phase_ < 0.25) {
                return static_cast<float>(4.0 * phase_);
            }
            if (phase_ < 0.75) {
                return static_cast<float>(2.0 - 4.0 * phase_);
            }
            return static_cast<float>(4.0 * phase_ - 4.0);
        case Waveform::Square: {
            double value = phase_ < 0.5 ? 1.0 : -1.0;
            if (increment_ > 0.0) {
                value += JumpCorrection(phase_, increment_);
                // The downward jump at half a cycle needs the opposite sign, with the phase
                // shifted to bring that jump to 0.
                value -= JumpCorrection(Wrap(phase_ + 0.5), increment_);
            }
            return static_cast<float>(value);
        }
        case Waveform::Saw: {
            // Shifted half a cycle so that it starts at 0 like the others; the jump sits at phase 0.5.
            const double shifted = Wrap(phase_ + 0.5);
            double value = 2.0 * shifted - 1.0;
            if (increment_ > 0.0) {
                value -= JumpCorrection(shifted, increment_);
            }
            return static_cast<float>(value);
        }
    }
    return 0.0f;
}

}  // namespace engine
