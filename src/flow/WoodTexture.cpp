/*
 * Paints planked wood pixel by pixel from three layers of repeating noise: one bends the growth
 * lines, one adds fine fibres and one gives each plank its tone. Make works out the plank from the
 * row, mixes the layers into a lightness between two wood colours and darkens the pixels near a
 * plank's edge. The noise depends only on position, period and seed, so nothing random is carried
 * from one pixel to the next.
 */
#include "flow/WoodTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr glm::vec3 DARK_WOOD{0.50f, 0.31f, 0.18f};
constexpr glm::vec3 LIGHT_WOOD{0.78f, 0.56f, 0.36f};
constexpr glm::vec3 SEAM{0.30f, 0.18f, 0.10f};

// Smooth noise on a lattice that wraps every `period` cells, so that it tiles.
class TilingNoise {
  public:
    TilingNoise(int period, std::uint32_t seed) : period_(period), seed_(seed) {}

    float At(float x, float y) const {
        const float cellX = std::floor(x);
        const float cellY = std::floor(y);
        const float fx = Smooth(x - cellX);
        const float fy = Smooth(y - cellY);
        const int ix = static_cast<int>(cellX);
        const int iy = static_cast<int>(cellY);
        const float top = glm::mix(Lattice(ix, iy), Lattice(ix + 1, iy), fx);
        const float bottom = glm::mix(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), fx);
        return glm::mix(top, bottom, fy);
    }

  private:
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
    // about 0.156.
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

    // In [0, 1).
    float Lattice(int x, int y) const {
        const auto wrap = [this](int v) {
            // The remainder of a negative number is negative in C++, hence the second step: with a
            // period of 4, -1 becomes 3.
            return static_cast<std::uint32_t>(((v % period_) + period_) % period_);
        };
        std::uint32_t hash = wrap(x) * 73856093u ^ wrap(y) * 19349663u ^ seed_ * 83492791u;
        hash ^= hash >> 13;
        hash *= 0x5bd1e995u;
        hash ^= hash >> 15;
        // A float holds 24 bits exactly, so the quotient stays below 1.
        return static_cast<float>(hash & 0xffffffu) / static_cast<float>(0x1000000);
    }

    int period_;
    std::uint32_t seed_;
};

}  // namespace

std::shared_ptr<engine::Image> WoodTexture::Make(int size, std::uint32_t seed) {
    if (size < 16) {
        throw std::invalid_argument("WoodTexture: a size of " + std::to_string(size) + " is too small");
    }
    constexpr int WARP_PERIOD = 4;
    constexpr int FIBRE_PERIOD = 64;
    const TilingNoise warp(WARP_PERIOD, seed);
    const TilingNoise fibre(FIBRE_PERIOD, seed + 1);
    const TilingNoise plankTone(PLANKS, seed + 2);
    auto image = std::make_shared<engine::Image>(size, size);
    const float side = static_cast<float>(size);
    // One and a half pixels, measured in plank widths: at a size of 1024 it is about 0.0103. It
    // applies on both sides of a boundary, so a seam is about three pixels wide.
    const float seamWidth = 1.5f / side * PLANKS;
    for (int y = 0; y < size; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / side;
        const float plankPosition = v * PLANKS;
        const int plank = static_cast<int>(plankPosition);
        const float acrossPlank = plankPosition - static_cast<float>(plank);
        const float tone = plankTone.At(static_cast<float>(plank) * 1.0f, 0.5f);
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / side;
            // Growth lines run along the plank and swing slowly across it.
            const float swing =
                warp.At(u * WARP_PERIOD, plankPosition * 0.7f + static_cast<float>(plank) * 1.3f);
            const float lines = 0.5f + 0.5f * std::sin(TWO_PI * (acrossPlank * 5.0f + swing * 2.5f));
            const float grain = lines * lines * lines;
            const float fibres = fibre.At(u * FIBRE_PERIOD, v * FIBRE_PERIOD * 8.0f);
            // Runs from about 0.01 (darkest tone, full grain) to about 0.81.
            const float light = 0.35f + 0.4f * tone - 0.28f * grain + 0.12f * (fibres - 0.5f);
            glm::vec3 color = glm::mix(DARK_WOOD, LIGHT_WOOD, std::clamp(light, 0.0f, 1.0f));
            const float seamDistance = std::min(acrossPlank, 1.0f - acrossPlank);
            if (seamDistance < seamWidth) {
                color = glm::mix(SEAM, color, seamDistance / seamWidth * 0.6f);
            }
            image->Set(x, y, engine::Color32::FromColor(glm::vec4(color, 1.0f)));
        }
    }
    return image;
}

std::shared_ptr<const engine::Image> WoodTexture::Shared() {
    static const std::shared_ptr<const engine::Image> picture = Make();
    return picture;
}
