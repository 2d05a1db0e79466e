#include "mechanics/LayerPicturePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/ShapeDistance.h"

namespace {

using engine::EdgeCoverage;

// Shares of the picture's measures.
constexpr float HALF_WIDTH_SHARE = 0.46f;
constexpr float RIM_SHARE = 0.14f;
constexpr float MARGIN_PIXELS = 3.0f;
constexpr float OUTLINE_PIXELS = 3.0f;
// Farther than this from an edge, in pixels, a pixel is wholly on one side of it and of its outline.
constexpr float EDGE_REACH = OUTLINE_PIXELS + 4.0f;
constexpr float FAR_AWAY = 1e6f;
// The icing band reaches this share of the sponge's height below the front rim, drips further.
constexpr float ICING_BAND_SHARE = 0.18f;
// The sprinkles stand at these shares of the sponge's height, in turn, as on the board's candy layers.
constexpr std::array<float, 2> SPRINKLE_HEIGHTS{0.35f, 0.6f};
constexpr float SPRINKLE_RADIUS_SHARE = 0.095f;
// A sprinkle this far round the side (cosine of its angle from the front) is too edge-on to draw.
constexpr float SPRINKLE_MIN_FACING = 0.2f;

// Light from the front left, in the plane across the layer (x to the right, z towards the viewer).
constexpr glm::vec2 SIDE_LIGHT{-0.5f, 0.866f};

struct Drip {
    // Centre across the layer (-1 to 1), half width as a share of the layer's half width, length as a share
    // of the sponge's height.
    float centre;
    float halfWidth;
    float length;
};
constexpr std::array<Drip, 6> DRIPS{{{-0.80f, 0.07f, 0.16f},
                                     {-0.50f, 0.09f, 0.30f},
                                     {-0.18f, 0.06f, 0.14f},
                                     {0.16f, 0.10f, 0.34f},
                                     {0.50f, 0.07f, 0.20f},
                                     {0.80f, 0.06f, 0.12f}}};

// Signed distance in pixels to an ellipse, first order: exact on the edge, which is where it matters.
float EllipseDistance(const glm::vec2& point, const glm::vec2& centre, const glm::vec2& radii) {
    const glm::vec2 offset = point - centre;
    const float reach = glm::length(offset / radii);
    if (reach < 1e-4f) {
        return -std::min(radii.x, radii.y);
    }
    const glm::vec2 gradient = offset / (radii * radii) / reach;
    return (reach - 1.0f) / glm::length(gradient);
}

glm::vec3 Over(const glm::vec3& under, const glm::vec3& over, float amount) {
    return glm::mix(under, over, std::clamp(amount, 0.0f, 1.0f));
}

// How much light the side of the cylinder gets where it shows at this share of its half width.
float SideLight(float across) {
    const float u = std::clamp(across, -1.0f, 1.0f);
    const glm::vec2 normal(u, std::sqrt(std::max(0.0f, 1.0f - u * u)));
    return std::max(0.0f, glm::dot(normal, SIDE_LIGHT));
}

// What every pixel of one column of the picture shares.
struct Column {
    float x;
    float light;
    float highlight;
    // Where the icing on the side ends, and the factor that turns a height above it into a distance from
    // the edge, so that the steep sides of the drips stay smooth.
    float icingBottom;
    float icingSlopeFactor;
};

struct SprinkleDot {
    glm::vec2 centre;
    glm::vec2 radii;
    glm::vec3 tint;
};

class LayerShading {
  public:
    LayerShading(const LayerPicturePainter& painter, const CakeColors& colors, bool candy)
        : shape_(painter.shape()),
          body_(colors.body),
          icing_(colors.icing),
          outline_(glm::vec3(colors.body) * 0.55f),
          spongeHeight_(shape_.topY - shape_.bottomY) {
        if (candy) {
            AddSprinkles(painter);
        }
    }

    Column ColumnAt(float x) const {
        const float light = SideLight(x / shape_.halfWidth);
        const float slope = IcingBottom(x + 0.5f) - IcingBottom(x - 0.5f);
        return {x, light, 0.12f * std::pow(light, 24.0f), IcingBottom(x),
                1.0f / std::sqrt(1.0f + slope * slope)};
    }

    engine::Color32 At(const Column& column, float y) const {
        const glm::vec2 p(column.x, y);
        const glm::vec2 radii(shape_.halfWidth, shape_.rimHalfHeight);
        // Away from the top and the bottom the sponge's sides alone decide: those ellipses are not measured.
        const float top = y > shape_.topY - radii.y - EDGE_REACH
                              ? EllipseDistance(p, {0.0f, shape_.topY}, radii)
                              : FAR_AWAY;
        const float bottom =
            y < shape_.bottomY + EDGE_REACH ? EllipseDistance(p, {0.0f, shape_.bottomY}, radii) : FAR_AWAY;
        const float side =
            engine::RoundedBoxDistance(p - glm::vec2(0.0f, (shape_.topY + shape_.bottomY) * 0.5f),
                                       {shape_.halfWidth, spongeHeight_ * 0.5f}, 0.0f);
        const float outside = std::min({top, bottom, side});
        const float coverage = EdgeCoverage(outside);
        if (coverage <= 0.0f) {
            return {};
        }
        glm::vec3 color = Side(column, y);
        if (const float onTop = EdgeCoverage(top); onTop > 0.0f) {
            color = Over(color, TopFace(p), onTop);
        }
        // A thin line where the top face meets the side marks the rim.
        color = Over(color, glm::vec3(icing_) * 0.82f, 0.6f * (1.0f - std::abs(top) / 1.5f));
        color = Sprinkles(p, color);
        const float fill = EdgeCoverage(outside + OUTLINE_PIXELS);
        color = Over(outline_, color, fill / coverage);
        return engine::Color32::FromColor(glm::vec4(color, coverage));
    }

  private:
    void AddSprinkles(const LayerPicturePainter& painter) {
        const float radius = SPRINKLE_RADIUS_SHARE * shape_.halfWidth;
        for (int i = 0; i < LayerPicturePainter::SPRINKLE_COUNT; ++i) {
            if (!LayerPicturePainter::SprinkleOnFront(i)) {
                continue;
            }
            const float facing = std::cos(glm::two_pi<float>() * static_cast<float>(i) /
                                          static_cast<float>(LayerPicturePainter::SPRINKLE_COUNT));
            const auto tint =
                glm::vec3(CANDY_SPRINKLE_COLORS[static_cast<std::size_t>(i) % CANDY_SPRINKLE_COLORS.size()]);
            sprinkles_.push_back(
                {painter.SprinkleCentre(i), {radius * (0.45f + 0.55f * facing), radius}, tint});
        }
    }

    glm::vec3 Side(const Column& column, float y) const {
        const float bottomEdge = shape_.bottomY - shape_.rimHalfHeight;
        const float rise =
            std::clamp((y - bottomEdge) / (spongeHeight_ + 2.0f * shape_.rimHalfHeight), 0.0f, 1.0f);
        const glm::vec3 sponge = glm::vec3(body_) * (0.66f + 0.42f * column.light) * (0.92f + 0.08f * rise) +
                                 glm::vec3(column.highlight);
        const glm::vec3 icing =
            glm::vec3(icing_) * (0.8f + 0.26f * column.light) + glm::vec3(column.highlight);
        const float icingDistance = (column.icingBottom - y) * column.icingSlopeFactor;
        return Over(sponge, icing, EdgeCoverage(icingDistance));
    }

    glm::vec3 TopFace(const glm::vec2& p) const {
        const glm::vec2 shine((p.x + shape_.halfWidth * 0.35f) / shape_.halfWidth,
                              (p.y - shape_.topY - shape_.rimHalfHeight * 0.2f) / shape_.rimHalfHeight);
        const float glow = std::max(0.0f, 1.0f - glm::length(shine) * 0.9f);
        return glm::min(glm::vec3(icing_) * 1.03f + glm::vec3(0.12f * glow), glm::vec3(1.0f));
    }

    // Where the icing on the side ends: a band below the top's front rim, with drips further down.
    float IcingBottom(float x) const {
        const float u = std::clamp(x / shape_.halfWidth, -1.0f, 1.0f);
        const float rim = shape_.topY - shape_.rimHalfHeight * std::sqrt(std::max(0.0f, 1.0f - u * u));
        float drip = 0.0f;
        for (const Drip& d : DRIPS) {
            const float t = (u - d.centre) / d.halfWidth;
            if (std::abs(t) < 1.0f) {
                drip = std::max(drip, d.length * std::sqrt(1.0f - t * t));
            }
        }
        return rim - spongeHeight_ * (ICING_BAND_SHARE + drip);
    }

    glm::vec3 Sprinkles(const glm::vec2& p, glm::vec3 color) const {
        for (const SprinkleDot& dot : sprinkles_) {
            const glm::vec2 offset = glm::abs(p - dot.centre);
            if (offset.x > dot.radii.x + 1.0f || offset.y > dot.radii.y + 1.0f) {
                continue;
            }
            const float distance = EllipseDistance(p, dot.centre, dot.radii);
            glm::vec3 sprinkle = Over(dot.tint * 0.62f, dot.tint, EdgeCoverage(distance + 1.5f));
            const glm::vec2 shineAt = dot.centre + glm::vec2(-0.3f, 0.35f) * dot.radii;
            sprinkle = Over(sprinkle, glm::vec3(1.0f),
                            0.65f * EdgeCoverage(glm::length(p - shineAt) - dot.radii.y * 0.25f));
            color = Over(color, sprinkle, EdgeCoverage(distance));
        }
        return color;
    }

    const LayerPicturePainter::Shape& shape_;
    glm::vec4 body_;
    glm::vec4 icing_;
    glm::vec3 outline_;
    float spongeHeight_;
    std::vector<SprinkleDot> sprinkles_;
};

}  // namespace

LayerPicturePainter::LayerPicturePainter(int width, int height) : width_(width), height_(height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float rim = h * RIM_SHARE;
    shape_ = {w * HALF_WIDTH_SHARE, rim, h * 0.5f - MARGIN_PIXELS - rim, -h * 0.5f + MARGIN_PIXELS + rim};
}

bool LayerPicturePainter::SprinkleOnFront(int index) {
    return std::cos(glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(SPRINKLE_COUNT)) >
           SPRINKLE_MIN_FACING;
}

glm::vec2 LayerPicturePainter::SprinkleCentre(int index) const {
    const float angle = glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(SPRINKLE_COUNT);
    const float height = SPRINKLE_HEIGHTS[static_cast<std::size_t>(index) % SPRINKLE_HEIGHTS.size()];
    const float sponge = shape_.topY - shape_.bottomY;
    return {shape_.halfWidth * 0.97f * std::sin(angle),
            shape_.bottomY + height * sponge - shape_.rimHalfHeight * std::cos(angle)};
}

std::shared_ptr<const engine::Image> LayerPicturePainter::Paint(const CakeColors& colors, bool candy) const {
    auto image = std::make_shared<engine::Image>(width_, height_);
    const LayerShading shading(*this, colors, candy);
    const float halfWidth = static_cast<float>(width_) * 0.5f;
    const float halfHeight = static_cast<float>(height_) * 0.5f;
    const std::span<std::uint8_t> bytes = image->mutableBytes();
    for (int x = 0; x < width_; ++x) {
        const Column column = shading.ColumnAt(static_cast<float>(x) + 0.5f - halfWidth);
        for (int y = 0; y < height_; ++y) {
            const engine::Color32 color = shading.At(column, halfHeight - static_cast<float>(y) - 0.5f);
            const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)) *
                            4;
            bytes[at] = color.r;
            bytes[at + 1] = color.g;
            bytes[at + 2] = color.b;
            bytes[at + 3] = color.a;
        }
    }
    return image;
}
