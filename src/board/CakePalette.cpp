#include "board/CakePalette.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// In ColorType order.
constexpr std::array<CakeColors, COLOR_TYPE_COUNT> PALETTE{{
    {Rgb(0.20f, 0.14f, 0.13f), Rgb(0.33f, 0.24f, 0.21f)},  // Black: dark cocoa with a ganache top
    {Rgb(0.30f, 0.52f, 0.86f), Rgb(0.60f, 0.75f, 0.95f)},  // Blue
    {Rgb(0.55f, 0.80f, 0.93f), Rgb(0.80f, 0.93f, 0.98f)},  // BlueLight
    {Rgb(0.53f, 0.33f, 0.20f), Rgb(0.72f, 0.52f, 0.35f)},  // Brown: milk chocolate
    {Rgb(0.45f, 0.74f, 0.38f), Rgb(0.72f, 0.89f, 0.63f)},  // Green: pistachio
    {Rgb(0.98f, 0.58f, 0.22f), Rgb(1.00f, 0.79f, 0.53f)},  // Orange
    {Rgb(0.93f, 0.40f, 0.62f), Rgb(0.98f, 0.67f, 0.80f)},  // Pink
    {Rgb(0.98f, 0.72f, 0.80f), Rgb(1.00f, 0.88f, 0.92f)},  // PinkLight
    {Rgb(0.58f, 0.36f, 0.72f), Rgb(0.79f, 0.63f, 0.88f)},  // Purple
    {Rgb(0.86f, 0.20f, 0.24f), Rgb(0.97f, 0.52f, 0.53f)},  // Red: strawberry
    {Rgb(0.95f, 0.89f, 0.76f), Rgb(1.00f, 0.99f, 0.96f)},  // White: vanilla sponge under white cream
    {Rgb(0.99f, 0.84f, 0.30f), Rgb(1.00f, 0.94f, 0.63f)},  // Yellow: lemon
    {Rgb(0.45f, 0.32f, 0.80f), Rgb(0.69f, 0.59f, 0.93f)},  // Violet
}};

}  // namespace

const CakeColors& CakeColorsOf(ColorType color) {
    const auto index = static_cast<std::size_t>(color);
    if (index >= PALETTE.size()) {
        throw std::out_of_range("No cake colour for ColorType value " +
                                std::to_string(static_cast<int>(color)));
    }
    return PALETTE[index];
}
