#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec4.hpp>

namespace engine {

// A colour as an image stores it: 8 bits a channel, straight (not premultiplied) alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Channels in [0, 1], clamped, rounded to the nearest step.
    static Color32 FromColor(const glm::vec4& color) {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    glm::vec4 ToColor() const { return glm::vec4(r, g, b, a) / 255.0f; }

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
