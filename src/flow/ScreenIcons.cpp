#include "flow/ScreenIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/graphics/ShapeDistance.h"

namespace {

using engine::Color32;

// Paints a square image of `side` pixels from a signed distance in pixels, given each pixel's centre
// measured from the image's centre with y up.
template <class Distance>
engine::Sprite Paint(float size, float pixelsPerUnit, Distance distance) {
    const int side = std::max(1, static_cast<int>(std::ceil(size * pixelsPerUnit)));
    auto image = std::make_shared<engine::Image>(side, side);
    const float centre = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const glm::vec2 point(x + 0.5f - centre, centre - (y + 0.5f));
            const float coverage = engine::EdgeCoverage(distance(point, static_cast<float>(side)));
            image->Set(x, y, Color32::FromColor(glm::vec4(1.0f, 1.0f, 1.0f, coverage)));
        }
    }
    return engine::Sprite::Whole(std::move(image), {}, pixelsPerUnit);
}

glm::vec2 OnCircle(float radius, float angle) {
    return radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// A convex polygon given anticlockwise: the largest distance beyond any of its edges, exact away from the
// corners, which is all an anti-aliased edge needs.
template <std::size_t N>
float ConvexDistance(const glm::vec2& point, const std::array<glm::vec2, N>& corners) {
    float distance = -INFINITY;
    for (std::size_t i = 0; i < N; ++i) {
        const glm::vec2 edge = glm::normalize(corners[(i + 1) % N] - corners[i]);
        const glm::vec2 outward(edge.y, -edge.x);
        distance = std::max(distance, glm::dot(point - corners[i], outward));
    }
    return distance;
}

constexpr float DEGREES = glm::pi<float>() / 180.0f;

}  // namespace

engine::Sprite ScreenIcons::ReplayArrow(float size, float pixelsPerUnit) {
    // The arc runs anticlockwise from the top left round to the upper right, where the head points on.
    constexpr float ARC_START = 110.0f * DEGREES;
    constexpr float ARC_SPAN = 290.0f * DEGREES;
    return Paint(size, pixelsPerUnit, [](const glm::vec2& point, float side) {
        const float radius = side * 0.3f;
        const float stroke = side * 0.12f;
        const float arcEnd = ARC_START + ARC_SPAN;
        const float along = std::fmod(std::atan2(point.y, point.x) - ARC_START + 4.0f * glm::pi<float>(),
                                      2.0f * glm::pi<float>());
        float arc = 0.0f;
        if (along <= ARC_SPAN) {
            arc = std::abs(glm::length(point) - radius) - stroke * 0.5f;
        } else {
            arc = glm::length(point - OnCircle(radius, ARC_START)) - stroke * 0.5f;
        }
        const glm::vec2 end = OnCircle(radius, arcEnd);
        const glm::vec2 outward = end / radius;
        const glm::vec2 onward(-outward.y, outward.x);
        const float headHalfWidth = stroke * 1.15f;
        const std::array<glm::vec2, 3> head{end + outward * headHalfWidth, end + onward * stroke * 1.6f,
                                            end - outward * headHalfWidth};
        return std::min(arc, ConvexDistance(point, head));
    });
}

engine::Sprite ScreenIcons::Star(float size, float pixelsPerUnit) {
    return Paint(size, pixelsPerUnit, [](const glm::vec2& point, float side) {
        const float rounding = side * 0.04f;
        const float outer = side * 0.5f - rounding - 1.0f;
        const float inner = outer * 0.45f;
        // The star is the union of its five points, each a triangle from two inner corners to its tip.
        float distance = INFINITY;
        for (int i = 0; i < 5; ++i) {
            const float tip = (90.0f + 72.0f * i) * DEGREES;
            const std::array<glm::vec2, 4> arm{OnCircle(inner, tip - 36.0f * DEGREES), OnCircle(outer, tip),
                                               OnCircle(inner, tip + 36.0f * DEGREES), glm::vec2(0.0f)};
            distance = std::min(distance, ConvexDistance(point, arm));
        }
        return distance - rounding;
    });
}
