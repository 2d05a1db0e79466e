/*
 * Draws the settings icons from signed distances, negative inside a shape and positive outside.
 * Each method gives Paint a function that combines simple shapes: min joins them, max cuts one by
 * another, and subtracting a number thickens a line. Paint evaluates the function once for each
 * pixel and stores the coverage as the alpha of white. The finished sprite is a function-local
 * static, so the first call paints it and later calls return the same picture.
 */
#include "flow/SettingsIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include <glm/geometric.hpp>

#include "board/LayerSymbols.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ShapeDistance.h"

namespace {

using engine::EdgeCoverage;
using engine::RoundedBoxDistance;
using engine::SegmentDistance;

// Pixels in one icon unit: 80 for a side of 160.
constexpr float HALF = SettingsIcons::SIDE * 0.5f;

// Paints an icon from a signed distance given in icon units (the icon spans -1..1, y up); the coverage comes
// from the distance in pixels, so edges are smooth at any shape.
template <class Distance>
engine::Sprite Paint(Distance distance) {
    auto image = std::make_shared<engine::Image>(SettingsIcons::SIDE, SettingsIcons::SIDE);
    for (int y = 0; y < SettingsIcons::SIDE; ++y) {
        for (int x = 0; x < SettingsIcons::SIDE; ++x) {
            // Samples at pixel centres and flips y, as image rows run downwards: pixel (0, 0)
            // becomes (-0.99375, 0.99375), the top left.
            const glm::vec2 point((x + 0.5f - HALF) / HALF, (HALF - y - 0.5f) / HALF);
            const float coverage = EdgeCoverage(distance(point) * HALF);
            image->Set(x, y, engine::Color32::FromColor({1.0f, 1.0f, 1.0f, coverage}));
        }
    }
    return engine::Sprite::Whole(std::move(image));
}

// Turns anticlockwise for a positive angle, as y points up.
glm::vec2 Rotate(const glm::vec2& point, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * point.x - s * point.y, s * point.x + c * point.y};
}

// A stroke along an arc of `radius` round `centre`, `halfAngle` either side of the +x axis, round-ended.
float ArcDistance(const glm::vec2& point, const glm::vec2& centre, float radius, float halfAngle,
                  float width) {
    const glm::vec2 local = point - centre;
    // Within the arc's angles the nearest part of the stroke is straight in or out along the
    // radius.
    if (std::abs(std::atan2(local.y, local.x)) <= halfAngle) {
        return std::abs(glm::length(local) - radius) - width * 0.5f;
    }
    const glm::vec2 end(radius * std::cos(halfAngle), radius * std::sin(halfAngle));
    // Beyond them it is one of the two ends, which mirror each other across the x axis. Measuring
    // to a point is what rounds the ends.
    const float toEnd = std::min(glm::length(local - end), glm::length(local - glm::vec2(end.x, -end.y)));
    return toEnd - width * 0.5f;
}

}  // namespace

engine::Sprite SettingsIcons::Gear() {
    constexpr int TEETH = 8;
    constexpr float SECTOR = 2.0f * std::numbers::pi_v<float> / TEETH;
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        const float body = glm::length(point) - 0.64f;
        // Turn the point into the sector of the nearest tooth, which stands on the +x axis.
        const float angle = std::atan2(point.y, point.x);
        // Sectors are 45 degrees wide: a point at 50 degrees rounds to the tooth at 45 and is
        // turned back to 5 degrees. One box thus serves all eight teeth.
        const float nearest = std::round(angle / SECTOR) * SECTOR;
        const glm::vec2 inTooth = Rotate(point, -nearest) - glm::vec2(0.72f, 0.0f);
        const float tooth = RoundedBoxDistance(inTooth, {0.2f, 0.17f}, 0.06f);
        const float hole = 0.26f - glm::length(point);
        // `hole` is positive within 0.26 of the centre, so max puts those points outside whatever
        // the body and teeth say.
        return std::max(std::min(body, tooth), hole);
    });
    return icon;
}

engine::Sprite SettingsIcons::Speaker() {
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        const float box = RoundedBoxDistance(point - glm::vec2(-0.62f, 0.0f), {0.16f, 0.22f}, 0.06f);
        // The cone widens from the box to the mouth; its slanted side's distance is scaled to stay true.
        constexpr float BACK = -0.5f;
        constexpr float MOUTH = -0.06f;
        constexpr float NARROW = 0.22f;
        constexpr float WIDE = 0.6f;
        // The slope is 0.38 / 0.44, about 0.864, so halfway along, at x = -0.28, the half height
        // is 0.41.
        const float slope = (WIDE - NARROW) / (MOUTH - BACK);
        const float halfHeight = NARROW + slope * (point.x - BACK);
        const float cone = std::max({BACK - point.x, point.x - MOUTH,
                                     (std::abs(point.y) - halfHeight) / std::sqrt(1.0f + slope * slope)});
        const glm::vec2 centre(-0.06f, 0.0f);
        // Both waves are centred on the cone's mouth. With a width of 0.13 the inner one covers
        // radii 0.295 to 0.425 and the outer one 0.615 to 0.745, which keeps them apart.
        const float inner = ArcDistance(point, centre, 0.36f, 0.8f, 0.13f);
        const float outer = ArcDistance(point, centre, 0.68f, 0.8f, 0.13f);
        return std::min({box, cone, inner, outer});
    });
    return icon;
}

engine::Sprite SettingsIcons::Vibration() {
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        const float phone = std::abs(RoundedBoxDistance(point, {0.3f, 0.56f}, 0.12f)) - 0.055f;
        const float speaker = SegmentDistance(point, {-0.08f, 0.4f}, {0.08f, 0.4f}) - 0.03f;
        // A starting value for min only; 1.0 is 80 pixels away from any edge, so it paints
        // nothing.
        float strokes = 1.0f;
        for (const float side : {-1.0f, 1.0f}) {
            strokes = std::min(strokes, SegmentDistance(point, {side * 0.5f, -0.3f}, {side * 0.5f, 0.3f}));
            strokes = std::min(strokes, SegmentDistance(point, {side * 0.7f, -0.18f}, {side * 0.7f, 0.18f}));
        }
        return std::min({phone, speaker, strokes - 0.055f});
    });
    return icon;
}

engine::Sprite SettingsIcons::Motion() {
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        const float ball = glm::length(point - glm::vec2(0.38f, 0.0f)) - 0.3f;
        float lines = 1.0f;
        for (const float y : {-0.32f, 0.0f, 0.32f}) {
            // The middle line starts further left than the others. All three end at -0.06, and
            // their round ends reach 0.0, short of the ball's left edge at 0.08.
            const float start = y == 0.0f ? -0.8f : -0.62f;
            lines = std::min(lines, SegmentDistance(point, {start, y}, {-0.06f, y}));
        }
        return std::min(ball, lines - 0.06f);
    });
    return icon;
}

engine::Sprite SettingsIcons::Symbols() {
    struct Placed {
        LayerSymbol symbol;
        glm::vec2 centre;
        float scale;
    };
    static constexpr std::array<Placed, 3> SHAPES{{{LayerSymbol::Heart, {-0.44f, 0.4f}, 0.42f},
                                                   {LayerSymbol::Star, {0.44f, 0.4f}, 0.46f},
                                                   {LayerSymbol::Drop, {0.0f, -0.46f}, 0.44f}}};
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        float distance = 1.0f;
        for (const Placed& shape : SHAPES) {
            // Dividing by the scale shrinks the symbol, but also leaves the distance in the
            // symbol's units. Multiplying back returns it to icon units, so that edges are equally
            // smooth at every scale.
            distance = std::min(
                distance, SymbolDistance(shape.symbol, (point - shape.centre) / shape.scale) * shape.scale);
        }
        return distance;
    });
    return icon;
}

engine::Sprite SettingsIcons::OffSlash() {
    static const engine::Sprite icon = Paint([](const glm::vec2& point) {
        // 0.09 either side makes the stroke 0.18 units wide, or 14.4 pixels.
        return SegmentDistance(point, {-0.8f, 0.8f}, {0.8f, -0.8f}) - 0.09f;
    });
    return icon;
}
