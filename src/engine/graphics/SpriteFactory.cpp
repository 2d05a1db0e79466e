/*
 * Draws simple shapes into images and hands them out as sprites, keeping each in a cache so that
 * the same request is drawn once. A shape method checks its arguments, builds a key from the
 * shape, its sizes, any colours and the current scale, and gives Cached a lambda to run on a miss.
 * The lambda converts units to pixels, settles a whole image size, has Paint colour each pixel
 * from its distance to the shape's edge, and wraps the result with Make. Sizes are in units up to
 * that lambda and in pixels inside it.
 */
#include "engine/graphics/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/base/ArgumentChecks.h"
#include "engine/graphics/ShapeDistance.h"

namespace engine {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
// White rather than black under zero alpha, so the hollow middle of a border has the same colour
// as its ring.
constexpr Color32 CLEAR_WHITE{255, 255, 255, 0};

void RequireAtLeast(float value, float least, const char* what) {
    // The finite test is needed for NaN, which would pass the comparison because NaN < least is
    // false.
    if (!std::isfinite(value) || value < least) {
        throw std::invalid_argument(std::string("SpriteFactory: ") + what +
                                    " must be a finite number of at least " + std::to_string(least) +
                                    ", not " + std::to_string(value));
    }
}

int WholePixels(float pixels) {
    // Written as a negated <= so that NaN is refused too, before the cast to int, which is
    // undefined for NaN and for values out of range.
    if (!(pixels <= static_cast<float>(SpriteFactory::MAX_SIDE))) {
        throw std::invalid_argument("SpriteFactory: the shape would be " + std::to_string(pixels) +
                                    " pixels across, more than " + std::to_string(SpriteFactory::MAX_SIDE));
    }
    // Rounds up so that the shape is not cut off: 2.1 gives 3, and 0.3 gives 1.
    return std::max(1, static_cast<int>(std::ceil(pixels)));
}

// Flattens two colours into the cache key's form. The order matters: swapping fill and border
// gives another key.
std::array<std::uint8_t, 8> ColorBytes(Color32 first, Color32 second) {
    return {first.r, first.g, first.b, first.a, second.r, second.g, second.b, second.a};
}

// Two layers with straight alpha, the ring over the inside; amounts are the coverage of each.
Color32 Layered(Color32 inside, float insideAmount, Color32 ring, float ringAmount) {
    // The two amounts split one pixel's coverage between them, so the alphas are added and stay
    // within 1.
    const float insideAlpha = inside.a / 255.0f * insideAmount;
    const float ringAlpha = ring.a / 255.0f * ringAmount;
    const float alpha = insideAlpha + ringAlpha;
    // Avoids dividing by zero below, and keeps the inside's colour in pixels that are fully clear.
    if (alpha <= 0.0f) {
        return {inside.r, inside.g, inside.b, 0};
    }
    // An average weighted by alpha, scaled from 0..255 to 0..1. An opaque white inside and an
    // opaque black ring, each covering half the pixel, give alpha 1 and a mid grey of 0.5.
    const glm::vec3 color = (glm::vec3(inside.r, inside.g, inside.b) * insideAlpha +
                             glm::vec3(ring.r, ring.g, ring.b) * ringAlpha) /
                            (alpha * 255.0f);
    return Color32::FromColor(glm::vec4(color, alpha));
}

Color32 WhiteWithAlpha(float alpha) {
    return Color32::FromColor(glm::vec4(1.0f, 1.0f, 1.0f, alpha));
}

// Fills an image pixel by pixel; `shade` gets each pixel's centre in pixels from the image's centre, y up.
template <class Shade>
std::shared_ptr<const Image> Paint(int width, int height, Shade shade) {
    auto image = std::make_shared<Image>(width, height);
    const glm::vec2 centre(width * 0.5f, height * 0.5f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Image rows run downwards while y here runs up, hence the flip: in an image 4 pixels
            // high, row 0 has its centre at 3.5, which is 1.5 above the middle.
            const glm::vec2 point(x + 0.5f, static_cast<float>(height - y) - 0.5f);
            image->Set(x, y, shade(point - centre));
        }
    }
    return image;
}

}  // namespace

// The initial 1 is replaced at once; going through the setter applies the same check here as for
// later changes.
SpriteFactory::SpriteFactory(float pixelsPerUnit) : pixelsPerUnit_(1.0f) {
    SetPixelsPerUnit(pixelsPerUnit);
}

// The cache is not emptied. The scale is part of each key, so a new scale draws new sprites, and
// going back to an earlier one finds those drawn before.
void SpriteFactory::SetPixelsPerUnit(float pixelsPerUnit) {
    RequirePositive(pixelsPerUnit, "SpriteFactory", "pixels per unit");
    pixelsPerUnit_ = pixelsPerUnit;
}

// Looks the key up and calls `draw` only on a miss. If `draw` throws, nothing is stored, so the
// next call with that key tries again. Whatever changes the drawn pixels must be in the key, or a
// call would get another shape's sprite.
template <class Draw>
Sprite SpriteFactory::Cached(const Key& key, Draw draw) {
    if (const auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }
    return cache_.emplace(key, draw()).first->second;
}

// `border` is in image pixels, not units, and is the same on all four sides.
Sprite SpriteFactory::Make(std::shared_ptr<const Image> image, float border) const {
    return Sprite::Whole(std::move(image), {border, border, border, border}, pixelsPerUnit_);
}

Sprite SpriteFactory::RoundedRect(float cornerRadius) {
    // Calls RoundedBox directly with a border width of zero, which means no ring; the methods with
    // a border refuse zero.
    return RoundedBox(Shape::RoundedRect, cornerRadius, 0.0f, WHITE, WHITE);
}

Sprite SpriteFactory::RoundedRectWithBorder(float cornerRadius, float borderWidth, Color32 fill,
                                            Color32 border) {
    RequirePositive(borderWidth, "SpriteFactory", "border width");
    return RoundedBox(Shape::RoundedRectRing, cornerRadius, borderWidth, fill, border);
}

Sprite SpriteFactory::RoundedRectBorder(float cornerRadius, float borderWidth) {
    RequirePositive(borderWidth, "SpriteFactory", "border width");
    // Shares its shape tag with RoundedRectWithBorder; the colours in the key keep the two apart.
    return RoundedBox(Shape::RoundedRectRing, cornerRadius, borderWidth, CLEAR_WHITE, WHITE);
}

// The corners (and the ring's inner corners, with their anti-aliased pixel) fit in the slice; two flat
// pixels between the slices are what a stretched draw repeats.
Sprite SpriteFactory::RoundedBox(Shape shape, float cornerRadius, float borderWidth, Color32 fill,
                                 Color32 border) {
    RequireAtLeast(cornerRadius, 0.0f, "corner radius");
    const Key key{shape, {cornerRadius, borderWidth}, ColorBytes(fill, border), pixelsPerUnit_};
    return Cached(key, [&] {
        const float radius = cornerRadius * pixelsPerUnit_;
        const float ring = borderWidth * pixelsPerUnit_;
        // The extra half pixel holds the ring's soft inner edge. With square corners and a ring of
        // 2 pixels, the slice is 2.5 rounded up to 3, and the side below is 2 * 3 + 2 = 8.
        const int slice = WholePixels(std::max(radius, ring > 0.0f ? ring + 0.5f : 0.0f));
        const int side = WholePixels(2.0f * static_cast<float>(slice) + 2.0f);
        const glm::vec2 half(side * 0.5f);
        auto image = Paint(side, side, [&](const glm::vec2& point) {
            const float distance = RoundedBoxDistance(point, half, radius);
            const float outer = EdgeCoverage(distance);
            // Adding the ring's width to the distance moves the edge inwards by that much. Without
            // a ring, `inner` equals `outer` and the border gets no coverage.
            const float inner = ring > 0.0f ? EdgeCoverage(distance + ring) : outer;
            return Layered(fill, inner, border, outer - inner);
        });
        return Make(std::move(image), static_cast<float>(slice));
    });
}

Sprite SpriteFactory::Circle(float radius) {
    RequirePositive(radius, "SpriteFactory", "radius");
    return Cached(Key{Shape::Circle, {radius, 0.0f}, {}, pixelsPerUnit_}, [&] {
        const float pixels = radius * pixelsPerUnit_;
        // The image is an even number of pixels wide, with the circle's centre where four pixels
        // meet. A radius of 2.5 pixels gives a half of 3 and an image 6 pixels wide.
        const int half = WholePixels(pixels);
        auto image = Paint(2 * half, 2 * half, [&](const glm::vec2& point) {
            return WhiteWithAlpha(EdgeCoverage(glm::length(point) - pixels));
        });
        // The slices are half the image each, so they meet in the middle with no flat part between
        // them.
        return Make(std::move(image), static_cast<float>(half));
    });
}

Sprite SpriteFactory::Ring(float radius, float width) {
    RequirePositive(radius, "SpriteFactory", "radius");
    RequirePositive(width, "SpriteFactory", "ring width");
    return Cached(Key{Shape::Ring, {radius, width}, {}, pixelsPerUnit_}, [&] {
        const float pixels = radius * pixelsPerUnit_;
        const float ring = width * pixelsPerUnit_;
        const int half = WholePixels(pixels);
        auto image = Paint(2 * half, 2 * half, [&](const glm::vec2& point) {
            const float distance = glm::length(point) - pixels;
            // The disc's coverage less that of a disc smaller by the ring's width. A width equal
            // to the radius or more leaves nothing to subtract, which gives a full disc.
            return WhiteWithAlpha(EdgeCoverage(distance) - EdgeCoverage(distance + ring));
        });
        return Make(std::move(image), static_cast<float>(half));
    });
}

Sprite SpriteFactory::Pill(float height) {
    RequirePositive(height, "SpriteFactory", "height");
    return Cached(Key{Shape::Pill, {height, 0.0f}, {}, pixelsPerUnit_}, [&] {
        const float radius = height * pixelsPerUnit_ * 0.5f;
        const int half = WholePixels(radius);
        // Two pixels longer than the round ends need, so there is a flat middle to stretch. A
        // height of 5 pixels has radius 2.5 and half 3, so the image is 8 by 6.
        const int length = WholePixels(2.0f * static_cast<float>(half) + 2.0f);
        auto image = Paint(length, 2 * half, [&](const glm::vec2& point) {
            // Uses the exact radius, not the rounded half, so a fractional height shows as partly
            // covered edge pixels. The added 1 is half of the two flat pixels.
            return WhiteWithAlpha(EdgeCoverage(RoundedBoxDistance(point, {radius + 1.0f, radius}, radius)));
        });
        return Make(std::move(image), static_cast<float>(half));
    });
}

// How far SoftShadow's image reaches beyond the box that casts the shadow, in units. It rounds up
// to whole pixels as SoftShadow does, and the two must agree for the shadow to line up: a blur of
// 0.25 at 10 pixels per unit is 2.5 pixels, rounded to 3, so 0.3.
float SpriteFactory::ShadowMargin(float blur) const {
    RequirePositive(blur, "SpriteFactory", "blur");
    return std::ceil(blur * pixelsPerUnit_) / pixelsPerUnit_;
}

// A Gaussian blur of a straight edge falls off as erfc; applied to the rounded box's distance it gives soft
// corners as well. Three standard deviations fit in the blur, and the curve is lowered and rescaled to
// reach exactly zero there, at the image's edge.
Sprite SpriteFactory::SoftShadow(float cornerRadius, float blur) {
    RequireAtLeast(cornerRadius, 0.0f, "corner radius");
    RequirePositive(blur, "SpriteFactory", "blur");
    return Cached(Key{Shape::SoftShadow, {cornerRadius, blur}, {}, pixelsPerUnit_}, [&] {
        const float radius = cornerRadius * pixelsPerUnit_;
        const float spread = blur * pixelsPerUnit_;
        const int margin = WholePixels(spread);
        // The shadow fades inwards from the box's edge as well as outwards, so the slice holds the
        // margin plus the larger of the corner and the inward fade. A radius of 4 and a blur of 6
        // pixels give 6 + 6 = 12.
        const int slice = margin + WholePixels(std::max(radius, spread));
        const int side = WholePixels(2.0f * static_cast<float>(slice) + 2.0f);
        // The box is inset by the margin on each side: with a side of 26 and a margin of 6, its
        // half size is 13 - 6 = 7.
        const glm::vec2 half(side * 0.5f - static_cast<float>(margin));
        const float deviation = spread / 3.0f;
        const auto falloff = [&](float distance) {
            return 0.5f * std::erfc(distance / (deviation * std::sqrt(2.0f)));
        };
        const float atEdge = falloff(static_cast<float>(margin));
        auto image = Paint(side, side, [&](const glm::vec2& point) {
            const float distance = RoundedBoxDistance(point, half, radius);
            // Image corners lie further from the box than the margin, where the lowered curve
            // falls below zero; the max holds them at clear.
            return WhiteWithAlpha(std::max(falloff(distance) - atEdge, 0.0f) / (1.0f - atEdge));
        });
        return Make(std::move(image), static_cast<float>(slice));
    });
}

Sprite SpriteFactory::CheckMark(float size, float strokeWidth) {
    return Strokes(Shape::CheckMark, size, strokeWidth);
}

Sprite SpriteFactory::Cross(float size, float strokeWidth) {
    return Strokes(Shape::Cross, size, strokeWidth);
}

// Round-ended strokes through points given in a square from -1 to 1, inset so the ends stay inside.
Sprite SpriteFactory::Strokes(Shape shape, float size, float strokeWidth) {
    RequirePositive(size, "SpriteFactory", "size");
    RequirePositive(strokeWidth, "SpriteFactory", "stroke width");
    return Cached(Key{shape, {size, strokeWidth}, {}, pixelsPerUnit_}, [&] {
        const int side = WholePixels(size * pixelsPerUnit_);
        const float halfStroke = strokeWidth * pixelsPerUnit_ * 0.5f;
        // Leaves room for half the stroke and one more pixel for its soft edge. A side of 32 and a
        // stroke of 4 give 16 - 2 - 1 = 13.
        const float reach = side * 0.5f - halfStroke - 1.0f;
        // `reach` is a divisor below, so it must be above zero. A side of 4 with a stroke of 2
        // gives exactly 0 and is refused.
        if (reach <= 0.0f) {
            throw std::invalid_argument("SpriteFactory: a stroke " + std::to_string(strokeWidth) +
                                        " wide does not fit in a mark of size " + std::to_string(size));
        }
        auto image = Paint(side, side, [&](const glm::vec2& point) {
            const glm::vec2 at = point / reach;
            float distance = 0.0f;
            if (shape == Shape::CheckMark) {
                // The y axis points up, so the elbow's negative y puts it below the middle.
                const glm::vec2 elbow(-0.25f, -0.55f);
                distance = std::min(SegmentDistance(at, {-0.8f, 0.0f}, elbow),
                                    SegmentDistance(at, elbow, {0.85f, 0.6f}));
            } else {
                distance = std::min(SegmentDistance(at, {-1.0f, -1.0f}, {1.0f, 1.0f}),
                                    SegmentDistance(at, {-1.0f, 1.0f}, {1.0f, -1.0f}));
            }
            // Distances were measured in the -1 to 1 square; multiplying by `reach` brings them
            // back to pixels, which EdgeCoverage expects.
            return WhiteWithAlpha(EdgeCoverage(distance * reach - halfStroke));
        });
        // No border: a mark has no flat part to stretch, so it has no slices.
        return Make(std::move(image), 0.0f);
    });
}

}  // namespace engine
