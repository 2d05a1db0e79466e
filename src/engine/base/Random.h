#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A seedable, deterministic random number generator (xoshiro128**, seeded through splitmix64). The same
// seed gives the same sequence on every platform, which keeps headless runs reproducible.
class Random final {
  public:
    explicit Random(std::uint64_t seed);

    // Restarts the sequence as if freshly constructed with this seed.
    void Seed(std::uint64_t seed);

    // An integer in [min, max), every value equally likely; min when max <= min.
    int Range(int min, int max);
    // A float in [min, max], both ends included; with min > max the result lies between them.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();

    // A point spread evenly over the unit disc (boundary included).
    glm::vec2 InsideUnitCircle();
    // A unit-length direction spread evenly over the sphere.
    glm::vec3 OnUnitSphere();

  private:
    std::uint32_t Next();

    std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
