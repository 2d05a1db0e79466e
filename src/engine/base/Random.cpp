#include "engine/base/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr double MAX_OUTPUT = std::numeric_limits<std::uint32_t>::max();
// Directions are normalised from points at least this far (squared) from the centre, to keep precision.
constexpr float MIN_SPHERE_SAMPLE_LENGTH_SQUARED = 1e-4f;

std::uint64_t SplitMix64(std::uint64_t& counter) {
    std::uint64_t z = (counter += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    // splitmix64 maps distinct counters to distinct outputs, so two draws are never both zero and the
    // generator never lands in its one dead (all-zero) state.
    const std::uint64_t low = SplitMix64(seed);
    const std::uint64_t high = SplitMix64(seed);
    state_ = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
              static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Outputs below 2^32 mod span would make the low values more likely than the rest; draw again.
    const std::uint32_t rejectBelow = (0u - span) % span;
    std::uint32_t draw = Next();
    while (draw < rejectBelow) {
        draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
    const double unit = Next() / MAX_OUTPUT;
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    // Rounding to float may step just past an end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square keeps the spread even and uses only exactly rounded arithmetic.
    while (true) {
        const glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) {
            return point;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    while (true) {
        const glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float lengthSquared = glm::dot(point, point);
        if (lengthSquared > MIN_SPHERE_SAMPLE_LENGTH_SQUARED && lengthSquared <= 1.0f) {
            return point / std::sqrt(lengthSquared);
        }
    }
}

std::uint32_t Random::Next() {
    const std::uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

}  // namespace engine
