#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioTypes.h"

namespace engine {

// Seeded noise in -1..1: the same seed gives the same samples on every machine.
class NoiseGenerator final {
  public:
    NoiseGenerator(NoiseColor color, std::uint64_t seed);

    float Next();

  private:
    float NextWhite();
    float NextPink();

    NoiseColor color_;
    std::uint64_t state_;
    // Pink noise is white noise through a bank of leaky integrators with staggered time constants.
    std::array<float, 7> pinkStages_{};
};

}  // namespace engine
