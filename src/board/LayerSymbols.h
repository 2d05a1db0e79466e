#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "rules/BoardTypes.h"

// The symbols that tell the layer colours apart by shape for a player who cannot tell them by hue: one
// shape per colour (SymbolOf), on the side of every layer and on the order cards while the player asks for
// them (LayerSymbolSwitch). Shapes differ in outline, not only in size or turn, so that any two read apart at
// a glance at the size a phone shows a layer.
enum class LayerSymbol : std::int32_t {
    Circle,
    Square,
    Triangle,
    Diamond,
    Star,
    Heart,
    Plus,
    Crescent,
    Ring,
    Drop,
    Clover,
    Bolt,
    Hourglass,
};

inline constexpr int LAYER_SYMBOL_COUNT = 13;

template <>
struct EnumNames<LayerSymbol> {
    static constexpr std::string_view typeName = "LayerSymbol";
    static constexpr std::array<std::string_view, LAYER_SYMBOL_COUNT> names{
        "Circle",   "Square", "Triangle", "Diamond", "Star", "Heart",    "Plus",
        "Crescent", "Ring",   "Drop",     "Clover",  "Bolt", "Hourglass"};
};

// The shape of a colour. Throws std::out_of_range for a value outside the 13 colours.
LayerSymbol SymbolOf(ColorType color);

// A symbol as flat outlines whose union is the shape: each a simple polygon, counter-clockwise, within the
// square from -1 to 1 (y up), the shape's middle at the origin. Shapes with a hole are cut into pieces
// without one. The same outlines make the symbol's mesh on the layers and its picture on the cards.
using SymbolOutlines = std::vector<std::vector<glm::vec2>>;
const SymbolOutlines& OutlinesOf(LayerSymbol symbol);

// Signed distance from a point of that square to the symbol's edge, in the square's units: negative inside.
float SymbolDistance(LayerSymbol symbol, const glm::vec2& point);

// The two inks symbols are drawn in: cocoa on the light colours, cream on the dark ones.
inline constexpr glm::vec4 SYMBOL_DARK_INK{0.23f, 0.12f, 0.09f, 1.0f};
inline constexpr glm::vec4 SYMBOL_LIGHT_INK{1.0f, 0.97f, 0.90f, 1.0f};
// Of the two inks, the one that stands out most in lightness from `background` (sRGB): a symbol must read
// by its lightness alone, whatever hues a player sees.
glm::vec4 SymbolInkOn(const glm::vec4& background);
