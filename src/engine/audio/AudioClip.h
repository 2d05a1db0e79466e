#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {

// Immutable mono sound data at the mixer rate. Shared between the code that made it and the voices playing
// it.
class AudioClip final {
  public:
    // Samples that are not finite are stored as silence so that one bad value cannot poison the mix.
    static AudioClipRef Create(std::string name, SampleBuffer samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return MIXER_SAMPLE_RATE; }
    std::span<const float> samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size(); }
    double duration() const { return static_cast<double>(samples_.size()) / MIXER_SAMPLE_RATE; }

  private:
    AudioClip(std::string name, SampleBuffer samples);

    std::string name_;
    SampleBuffer samples_;
};

}  // namespace engine
