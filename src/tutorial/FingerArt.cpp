#include "tutorial/FingerArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/ColorTypes.h"
#include "engine/graphics/ShapeDistance.h"

namespace {

constexpr glm::vec4 GLOVE{1.0f, 0.97f, 0.93f, 1.0f};
constexpr glm::vec4 OUTLINE{0.36f, 0.22f, 0.18f, 1.0f};
// The whole hand leans this far anticlockwise, as a right hand reaching in from below.
constexpr float LEAN_DEGREES = 14.0f;

float Capsule(const glm::vec2& point, const glm::vec2& from, const glm::vec2& to, float radius) {
    return engine::SegmentDistance(point, from, to) - radius;
}

float SmoothUnion(float a, float b, float blend) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / blend, 0.0f, 1.0f);
    return glm::mix(b, a, h) - blend * h * (1.0f - h);
}

// The hand in a unit square centred on the origin, y up: the pointing finger, three folded fingers on the
// back of the fist, the thumb across its front and the cuff.
float HandDistance(glm::vec2 point) {
    const float lean = glm::radians(LEAN_DEGREES);
    const float c = std::cos(lean);
    const float s = std::sin(lean);
    point = glm::vec2(c * point.x + s * point.y, -s * point.x + c * point.y);
    const float finger = Capsule(point, {-0.06f, -0.02f}, {-0.06f, 0.36f}, 0.085f);
    const float fist = engine::RoundedBoxDistance(point - glm::vec2(0.04f, -0.15f), {0.19f, 0.15f}, 0.09f);
    float knuckles = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float x = 0.05f + 0.085f * static_cast<float>(i);
        knuckles = std::min(knuckles, Capsule(point, {x, -0.06f}, {x, 0.02f}, 0.05f));
    }
    const float thumb = Capsule(point, {-0.17f, -0.2f}, {-0.02f, -0.1f}, 0.06f);
    const float cuff = engine::RoundedBoxDistance(point - glm::vec2(0.05f, -0.36f), {0.16f, 0.07f}, 0.03f);
    float hand = SmoothUnion(finger, fist, 0.03f);
    hand = SmoothUnion(hand, knuckles, 0.02f);
    hand = std::min(hand, thumb);
    return std::min(hand, cuff);
}

// The folds between the fingers and the line of the thumb, drawn as thin outline strokes inside the glove.
float CreaseDistance(glm::vec2 point) {
    const float lean = glm::radians(LEAN_DEGREES);
    const float c = std::cos(lean);
    const float s = std::sin(lean);
    point = glm::vec2(c * point.x + s * point.y, -s * point.x + c * point.y);
    float crease = INFINITY;
    for (int i = 0; i < 2; ++i) {
        const float x = 0.0925f + 0.085f * static_cast<float>(i);
        crease = std::min(crease, engine::SegmentDistance(point, {x, -0.04f}, {x, 0.02f}));
    }
    crease = std::min(crease, engine::SegmentDistance(point, {-0.15f, -0.19f}, {-0.03f, -0.11f}));
    return std::min(crease, engine::SegmentDistance(point, {-0.11f, -0.29f}, {0.21f, -0.29f}));
}

}  // namespace

engine::Sprite FingerArt::PointingHand(float size, float pixelsPerUnit) {
    const int side = std::max(1, static_cast<int>(std::ceil(size * pixelsPerUnit)));
    const float pixel = 1.0f / static_cast<float>(side);
    const float outline = 0.028f;
    const float crease = 0.008f;
    auto image = std::make_shared<engine::Image>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The tip sits at (TIP_X, TIP_Y) of the picture.
            const glm::vec2 point((static_cast<float>(x) + 0.5f) * pixel - 0.5f,
                                  0.5f - (static_cast<float>(y) + 0.5f) * pixel);
            const float distance = HandDistance(point);
            const float hand = distance / pixel;
            const float inside = (distance + outline) / pixel;
            const float fold = (CreaseDistance(point) - crease) / pixel;
            const float glove = engine::EdgeCoverage(inside) * (1.0f - engine::EdgeCoverage(fold));
            glm::vec4 colour = glm::mix(OUTLINE, GLOVE, glove);
            colour.a = engine::EdgeCoverage(hand);
            image->Set(x, y, engine::Color32::FromColor(colour));
        }
    }
    return engine::Sprite::Whole(std::move(image), {}, pixelsPerUnit);
}
