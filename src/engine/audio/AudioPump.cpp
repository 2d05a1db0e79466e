/*
 * Turns elapsed seconds into Mix calls of at most CHUNK_FRAMES each, all writing over the same
 * scratch buffer.
 */
#include "engine/audio/AudioPump.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioPump::AudioPump(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {
    if (!mixer_) {
        throw std::invalid_argument("AudioPump needs a mixer");
    }
}

void AudioPump::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return;
    }
    // 0.01001 s is 480.48 frames: 480 are mixed now and 0.48 waits for the next call, so rounding
    // does not make the voices drift from real time.
    pendingFrames_ += seconds * MIXER_SAMPLE_RATE;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    for (auto remaining = static_cast<long long>(whole); remaining > 0; remaining -= CHUNK_FRAMES) {
        mixer_->Mix(scratch_.data(), static_cast<int>(std::min<long long>(remaining, CHUNK_FRAMES)));
    }
}

}  // namespace engine
