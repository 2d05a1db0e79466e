#include "engine/audio/NoiseGenerator.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t ScrambleSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The generator below never leaves the all-zero state, so steer clear of it.
    return z != 0 ? z : 0x2545F4914F6CDD1Dull;
}

}  // namespace

NoiseGenerator::NoiseGenerator(NoiseColor color, std::uint64_t seed)
    : color_(color), state_(ScrambleSeed(seed)) {}

float NoiseGenerator::Next() {
    return color_ == NoiseColor::White ? NextWhite() : NextPink();
}

float NoiseGenerator::NextWhite() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 40;
    return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
}

float NoiseGenerator::NextPink() {
    const float white = NextWhite();
    auto& b = pinkStages_;
    b[0] = 0.99886f * b[0] + white * 0.0555179f;
    b[1] = 0.99332f * b[1] + white * 0.0750759f;
    b[2] = 0.96900f * b[2] + white * 0.1538520f;
    b[3] = 0.86650f * b[3] + white * 0.3104856f;
    b[4] = 0.55000f * b[4] + white * 0.5329522f;
    b[5] = -0.7616f * b[5] - white * 0.0168980f;
    const float pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362f;
    b[6] = white * 0.115926f;
    // The sum peaks near 9; this brings it back to about the range of white noise.
    return std::clamp(pink * 0.11f, -1.0f, 1.0f);
}

}  // namespace engine
