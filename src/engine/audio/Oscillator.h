#pragma once

#include "engine/audio/AudioTypes.h"

namespace engine {

// A phase-accumulating oscillator at the mixer rate. Changing the frequency keeps the phase, so sweeps and
// note changes stay continuous. Square and saw are band-limited at their jumps to keep high notes clean.
class Oscillator final {
  public:
    explicit Oscillator(Waveform waveform, double frequency = 440.0);

    // Clamped to 0..half the mixer rate; takes effect from the next sample.
    void SetFrequency(double frequency);
    double frequency() const { return frequency_; }
    // Where in the cycle the next sample is taken, 0..1; every waveform starts at 0 and rises.
    double phase() const { return phase_; }

    float Next();

  private:
    float Sample() const;

    Waveform waveform_;
    double frequency_ = 0.0;
    double increment_ = 0.0;
    double phase_ = 0.0;
};

}  // namespace engine
