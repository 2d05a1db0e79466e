/*
 * Moves a running low-passed value a fixed fraction towards each input; the high-pass output is
 * what remains of the input, and the running value carries over between calls.
 */
#include "engine/audio/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

OnePoleFilter::OnePoleFilter(FilterMode mode, double cutoffHz) : mode_(mode) {
    SetCutoff(cutoffHz);
}

void OnePoleFilter::SetCutoff(double cutoffHz) {
    constexpr double nyquist = MIXER_SAMPLE_RATE / 2.0;
    const double cutoff = std::isfinite(cutoffHz) ? std::clamp(cutoffHz, 0.0, nyquist) : 0.0;
    // A cutoff of 0 gives a coefficient of 0: low-pass output then stays at its current value,
    // which is 0 in a new filter.
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / MIXER_SAMPLE_RATE));
}

float OnePoleFilter::Process(float input) {
    lowPassed_ += coefficient_ * (input - lowPassed_);
    return mode_ == FilterMode::LowPass ? lowPassed_ : input - lowPassed_;
}

void OnePoleFilter::Process(SampleBuffer& samples) {
    for (float& sample : samples) {
        sample = Process(sample);
    }
}

}  // namespace engine
