#pragma once

#include "engine/audio/AudioTypes.h"

namespace engine {

// Attack, decay, sustain, release. Times in seconds; sustain is a level 0..1. The release is placed at the
// end of the sound it shapes, so one envelope fits sounds of any length.
class AdsrEnvelope final {
  public:
    AdsrEnvelope(double attack, double decay, float sustain, double release);

    // The level at `time` into a sound that lasts `length` seconds.
    float LevelAt(double time, double length) const;
    void Apply(SampleBuffer& samples) const;

  private:
    float HeldLevelAt(double time) const;

    double attack_;
    double decay_;
    float sustain_;
    double release_;
};

}  // namespace engine
