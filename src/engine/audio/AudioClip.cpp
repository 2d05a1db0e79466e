/*
 * Builds clips from a name and samples, both moved in; the constructor cleans the buffer in place,
 * before anything can read it through the clip.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace engine {

AudioClipRef AudioClip::Create(std::string name, SampleBuffer samples) {
    return AudioClipRef(new AudioClip(std::move(name), std::move(samples)));
}

AudioClip::AudioClip(std::string name, SampleBuffer samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    for (float& sample : samples_) {
        if (!std::isfinite(sample)) {
            sample = 0.0f;
        }
    }
}

}  // namespace engine
