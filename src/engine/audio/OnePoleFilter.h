#pragma once

#include "engine/audio/AudioTypes.h"

namespace engine {

// A gentle 6 dB per octave filter at the mixer rate: enough to dull a noise burst or thin out a thump.
class OnePoleFilter final {
  public:
    OnePoleFilter(FilterMode mode, double cutoffHz);

    // Clamped to 0..half the mixer rate.
    void SetCutoff(double cutoffHz);
    float Process(float input);
    void Process(SampleBuffer& samples);

  private:
    FilterMode mode_;
    float coefficient_ = 0.0f;
    float lowPassed_ = 0.0f;
};

}  // namespace engine
