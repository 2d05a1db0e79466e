/*
 * Computes a gain from attack, decay, sustain and release, and multiplies it into a sample buffer.
 * HeldLevelAt gives the level as if the sound never ended; LevelAt adds the fade to zero, counted
 * back from the end.
 */
#include "engine/audio/AdsrEnvelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double NonNegative(double seconds) {
    return std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
}

}  // namespace

AdsrEnvelope::AdsrEnvelope(double attack, double decay, float sustain, double release)
    : attack_(NonNegative(attack)),
      decay_(NonNegative(decay)),
      sustain_(std::isfinite(sustain) ? std::clamp(sustain, 0.0f, 1.0f) : 0.0f),
      release_(NonNegative(release)) {}

float AdsrEnvelope::HeldLevelAt(double time) const {
    // A zero attack or decay never reaches its division, as no time falls inside it.
    if (time < attack_) {
        return static_cast<float>(time / attack_);
    }
    if (time < attack_ + decay_) {
        const double progress = (time - attack_) / decay_;
        return static_cast<float>(1.0 - (1.0 - sustain_) * progress);
    }
    return sustain_;
}

float AdsrEnvelope::LevelAt(double time, double length) const {
    if (time < 0.0 || time >= length) {
        return 0.0f;
    }
    // A sound shorter than the whole envelope releases from wherever it has got to.
    const double releaseStart = std::max(length - release_, 0.0);
    if (time < releaseStart) {
        return HeldLevelAt(time);
    }
    // With length 1 and release 0.4, time 0.8 gives 0.5 of the level at 0.6. A zero release has
    // returned above, so the divisor is positive.
    const double remaining = (length - time) / (length - releaseStart);
    return static_cast<float>(HeldLevelAt(releaseStart) * remaining);
}

void AdsrEnvelope::Apply(SampleBuffer& samples) const {
    const double length = static_cast<double>(samples.size()) / MIXER_SAMPLE_RATE;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= LevelAt(static_cast<double>(i) / MIXER_SAMPLE_RATE, length);
    }
}

}  // namespace engine
