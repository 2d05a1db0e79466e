#include "board/LayerSymbols.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {

using Outline = std::vector<glm::vec2>;

// Round outlines are polygons of this many sides a full turn: smooth at any size a card or a layer shows.
constexpr int ROUND_SEGMENTS = 40;

glm::vec2 AtAngle(const glm::vec2& centre, float radius, float angle) {
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// Points along an arc from angle `from` to angle `to` (radians, either way round), both ends included.
void AddArc(Outline& outline, const glm::vec2& centre, float radius, float from, float to) {
    const int steps =
        std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / glm::two_pi<float>() * ROUND_SEGMENTS)));
    for (int i = 0; i <= steps; ++i) {
        outline.push_back(AtAngle(centre, radius, from + (to - from) * static_cast<float>(i) / steps));
    }
}

Outline Circle(float radius) {
    Outline outline;
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        outline.push_back(AtAngle({0.0f, 0.0f}, radius, glm::two_pi<float>() * i / ROUND_SEGMENTS));
    }
    return outline;
}

// Alternating outer and inner corners, the first outer one straight up.
Outline Star(int points, float outer, float inner) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / points;
        outline.push_back(AtAngle({0.0f, 0.0f}, i % 2 == 0 ? outer : inner, angle));
    }
    return outline;
}

// The classic heart curve, its lobes up and its point down.
Outline Heart() {
    constexpr int POINTS = 56;
    constexpr float SCALE = 1.0f / 16.5f;
    constexpr float LIFT = 2.5f;
    Outline outline;
    // The curve runs clockwise as t grows: walked backwards.
    for (int i = POINTS; i > 0; --i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / POINTS;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        outline.push_back({x * SCALE, (y + LIFT) * SCALE});
    }
    return outline;
}

Outline Plus(float reach, float halfWidth) {
    const float r = reach;
    const float w = halfWidth;
    return {{w, -r}, {w, -w}, {r, -w}, {r, w},   {w, w},   {w, r},
            {-w, r}, {-w, w}, {-r, w}, {-r, -w}, {-w, -w}, {-w, -r}};
}

// A disc with a round bite out of its right side.
Outline Crescent() {
    constexpr float OUTER = 0.92f;
    const glm::vec2 biteCentre{0.40f, 0.22f};
    constexpr float BITE = 0.74f;
    // Where the two circles cross, either side of the line between their centres.
    const float d = glm::length(biteCentre);
    const float along = (OUTER * OUTER - BITE * BITE + d * d) / (2.0f * d);
    const float across = std::sqrt(OUTER * OUTER - along * along);
    const float toBite = std::atan2(biteCentre.y, biteCentre.x);
    const float spread = std::atan2(across, along);
    Outline outline;
    // Round the far side of the disc, counter-clockwise...
    AddArc(outline, {0.0f, 0.0f}, OUTER, toBite + spread, toBite + glm::two_pi<float>() - spread);
    // ...then back along the bite, clockwise, leaving out the two crossings already there.
    const glm::vec2 low = outline.back();
    const glm::vec2 high = outline.front();
    const float from = std::atan2(low.y - biteCentre.y, low.x - biteCentre.x);
    float to = std::atan2(high.y - biteCentre.y, high.x - biteCentre.x);
    while (to > from) {
        to -= glm::two_pi<float>();
    }
    Outline bite;
    AddArc(bite, biteCentre, BITE, from, to);
    outline.insert(outline.end(), bite.begin() + 1, bite.end() - 1);
    return outline;
}

// A ring cut into an upper and a lower half, so that neither has a hole. The halves overlap a little: where
// two pieces only touched, a picture would show a seam.
SymbolOutlines Ring(float outer, float inner) {
    constexpr float OVERLAP = 0.15f;
    const float PI = glm::pi<float>();
    Outline upper;
    AddArc(upper, {0.0f, 0.0f}, outer, -OVERLAP, PI + OVERLAP);
    AddArc(upper, {0.0f, 0.0f}, inner, PI + OVERLAP, -OVERLAP);
    Outline lower;
    AddArc(lower, {0.0f, 0.0f}, outer, PI - OVERLAP, 2.0f * PI + OVERLAP);
    AddArc(lower, {0.0f, 0.0f}, inner, 2.0f * PI + OVERLAP, PI - OVERLAP);
    return {upper, lower};
}

// A round bottom drawn up into a point.
Outline Drop() {
    const glm::vec2 centre{0.0f, -0.3f};
    constexpr float RADIUS = 0.62f;
    const glm::vec2 tip{0.0f, 0.98f};
    // The sides leave the round bottom where they touch it.
    const float turn = std::acos(RADIUS / glm::length(tip - centre));
    Outline outline{tip};
    AddArc(outline, centre, RADIUS, glm::half_pi<float>() + turn,
           glm::half_pi<float>() - turn + glm::two_pi<float>());
    return outline;
}

// Three round leaves and a stem.
SymbolOutlines Clover() {
    constexpr int POINTS = 72;
    Outline leaves;
    for (int i = 0; i < POINTS; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / POINTS;
        const float lobe = std::abs(std::cos(1.5f * (angle - glm::half_pi<float>())));
        leaves.push_back(AtAngle({0.0f, 0.05f}, 0.38f + 0.52f * std::sqrt(lobe), angle));
    }
    const Outline stem{{0.02f, -0.1f}, {0.34f, -0.96f}, {0.48f, -0.9f}, {0.16f, -0.06f}};
    return {leaves, stem};
}

Outline Bolt() {
    return {{-0.12f, 1.0f}, {-0.72f, -0.14f}, {-0.1f, -0.14f}, {-0.34f, -1.0f},
            {0.72f, 0.22f}, {0.1f, 0.22f},    {0.5f, 1.0f}};
}

Outline Hourglass() {
    return {{-0.75f, -0.95f}, {0.75f, -0.95f}, {0.14f, 0.0f},
            {0.75f, 0.95f},   {-0.75f, 0.95f}, {-0.14f, 0.0f}};
}

SymbolOutlines Make(LayerSymbol symbol) {
    switch (symbol) {
        case LayerSymbol::Circle:
            return {Circle(0.9f)};
        case LayerSymbol::Square:
            return {{{-0.76f, -0.76f}, {0.76f, -0.76f}, {0.76f, 0.76f}, {-0.76f, 0.76f}}};
        case LayerSymbol::Triangle:
            return {{{-0.96f, -0.8f}, {0.96f, -0.8f}, {0.0f, 0.9f}}};
        case LayerSymbol::Diamond:
            return {{{0.0f, -1.0f}, {0.74f, 0.0f}, {0.0f, 1.0f}, {-0.74f, 0.0f}}};
        case LayerSymbol::Star:
            return {Star(5, 1.0f, 0.44f)};
        case LayerSymbol::Heart:
            return {Heart()};
        case LayerSymbol::Plus:
            return {Plus(0.92f, 0.3f)};
        case LayerSymbol::Crescent:
            return {Crescent()};
        case LayerSymbol::Ring:
            return Ring(0.92f, 0.5f);
        case LayerSymbol::Drop:
            return {Drop()};
        case LayerSymbol::Clover:
            return Clover();
        case LayerSymbol::Bolt:
            return {Bolt()};
        case LayerSymbol::Hourglass:
            return {Hourglass()};
    }
    return {};
}

float OutlineDistance(const Outline& outline, const glm::vec2& point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec2 a = outline[j];
        const glm::vec2 b = outline[i];
        const glm::vec2 edge = b - a;
        const float along = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(point - (a + edge * along)));
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * edge.x) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

float RelativeLuminance(const glm::vec4& color) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(const glm::vec4& a, const glm::vec4& b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// In ColorType order; a few follow the flavour (a strawberry heart, a lemon star).
constexpr std::array<LayerSymbol, COLOR_TYPE_COUNT> COLOR_SYMBOLS{
    LayerSymbol::Square,     // Black
    LayerSymbol::Drop,       // Blue
    LayerSymbol::Crescent,   // BlueLight
    LayerSymbol::Diamond,    // Brown
    LayerSymbol::Clover,     // Green
    LayerSymbol::Triangle,   // Orange
    LayerSymbol::Hourglass,  // Pink
    LayerSymbol::Ring,       // PinkLight
    LayerSymbol::Plus,       // Purple
    LayerSymbol::Heart,      // Red
    LayerSymbol::Circle,     // White
    LayerSymbol::Star,       // Yellow
    LayerSymbol::Bolt,       // Violet
};

}  // namespace

LayerSymbol SymbolOf(ColorType color) {
    const auto index = static_cast<std::size_t>(color);
    if (index >= COLOR_SYMBOLS.size()) {
        throw std::out_of_range("No symbol for ColorType value " + std::to_string(static_cast<int>(color)));
    }
    return COLOR_SYMBOLS[index];
}

const SymbolOutlines& OutlinesOf(LayerSymbol symbol) {
    static const std::array<SymbolOutlines, LAYER_SYMBOL_COUNT> outlines = [] {
        std::array<SymbolOutlines, LAYER_SYMBOL_COUNT> made;
        for (int i = 0; i < LAYER_SYMBOL_COUNT; ++i) {
            made[static_cast<std::size_t>(i)] = Make(static_cast<LayerSymbol>(i));
        }
        return made;
    }();
    return outlines.at(static_cast<std::size_t>(symbol));
}

float SymbolDistance(LayerSymbol symbol, const glm::vec2& point) {
    float distance = std::numeric_limits<float>::max();
    for (const Outline& outline : OutlinesOf(symbol)) {
        distance = std::min(distance, OutlineDistance(outline, point));
    }
    return distance;
}

glm::vec4 SymbolInkOn(const glm::vec4& background) {
    return Contrast(background, SYMBOL_DARK_INK) >= Contrast(background, SYMBOL_LIGHT_INK) ? SYMBOL_DARK_INK
                                                                                           : SYMBOL_LIGHT_INK;
}
