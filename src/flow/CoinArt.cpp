/*
 * Paints a coin pixel by pixel into a square image and wraps it as a sprite. Each pixel gets a
 * point measured from the image's centre with y up, and the coin's layers are laid over one
 * another there from back to front, each weighted by how much of the pixel its shape covers.
 * Shapes are given as signed distances, negative inside, which is what makes their edges soft. The
 * order of the layers matters, since later ones hide earlier ones.
 */
#include "flow/CoinArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/graphics/ShapeDistance.h"

namespace {

// Straight-alpha colour of one pixel while the layers are laid on.
struct Paint {
    glm::vec3 color{0.0f};
    float alpha = 0.0f;

    // Lays a colour over what is there, with straight alpha. Half coverage over a half-opaque
    // pixel gives 0.5 + 0.5 * 0.5 = 0.75 alpha, and the new colour weighs 0.5 / 0.75, two thirds.
    // The early return also keeps an empty pixel from dividing by zero.
    void Over(const glm::vec3& top, float coverage) {
        if (coverage <= 0.0f) {
            return;
        }
        const float outAlpha = coverage + alpha * (1.0f - coverage);
        color = (top * coverage + color * alpha * (1.0f - coverage)) / outAlpha;
        alpha = outAlpha;
    }
};

constexpr glm::vec3 EDGE_BRONZE{0.66f, 0.38f, 0.09f};
constexpr glm::vec3 RIM_GOLD{0.90f, 0.58f, 0.13f};
constexpr glm::vec3 FACE_LIGHT{1.00f, 0.88f, 0.40f};
constexpr glm::vec3 FACE_DEEP{0.96f, 0.68f, 0.20f};
constexpr glm::vec3 GROOVE{0.84f, 0.52f, 0.12f};
constexpr glm::vec3 STAR_GOLD{0.99f, 0.80f, 0.30f};
constexpr glm::vec3 STAR_SHADE{0.86f, 0.55f, 0.13f};
constexpr glm::vec3 SHINE{1.0f, 1.0f, 0.94f};

// Fractions of the coin's radius.
constexpr float EDGE_DROP = 0.07f;
constexpr float FACE_SHARE = 0.80f;
constexpr float GROOVE_SHARE = 0.66f;
constexpr float GROOVE_WIDTH = 0.035f;
constexpr float STAR_OUTER = 0.42f;
constexpr float STAR_INNER = 0.19f;
constexpr float STAR_LIFT = 0.025f;

float DiscDistance(const glm::vec2& point, const glm::vec2& centre, float radius) {
    return glm::length(point - centre) - radius;
}

// A five-pointed star, one point up: the distance to the nearer of the two edges of its sector, exact
// away from the corners, which is all an anti-aliased edge needs.
float StarDistance(const glm::vec2& point, float outer, float inner) {
    constexpr float SECTOR = 2.0f * glm::pi<float>() / 5.0f;
    // Taking x before y measures the angle from straight up, which is what puts one point of the
    // star at the top.
    const float angle = std::atan2(point.x, point.y);
    // Folds all five points onto half a sector: 100 degrees is nearest to the point at 72, so it
    // becomes 28. The result stays within 0 to 36, and one edge, from tip to notch, is enough to
    // test.
    const float folded = std::abs(angle - SECTOR * std::round(angle / SECTOR));
    const glm::vec2 local = glm::length(point) * glm::vec2(std::cos(folded), std::sin(folded));
    const glm::vec2 tip(outer, 0.0f);
    const glm::vec2 notch = inner * glm::vec2(std::cos(SECTOR * 0.5f), std::sin(SECTOR * 0.5f));
    const glm::vec2 edge = glm::normalize(notch - tip);
    // This normal points out of the star, so the centre comes out negative and points beyond the
    // edge positive.
    return glm::dot(local - tip, glm::vec2(edge.y, -edge.x));
}

glm::vec4 CoinPixel(const glm::vec2& point, float radius) {
    // The gold disc is moved up and the bronze one down by 0.035 of the radius each. With bodies
    // of 0.93 they reach 0.965 at most, so both stay within the radius.
    const float body = radius * (1.0f - EDGE_DROP);
    const glm::vec2 centre(0.0f, radius * EDGE_DROP * 0.5f);
    const glm::vec2 p = point - centre;
    Paint paint;
    paint.Over(EDGE_BRONZE,
               engine::EdgeCoverage(DiscDistance(point, {0.0f, -radius * EDGE_DROP * 0.5f}, body)));
    const float coin = engine::EdgeCoverage(glm::length(p) - body);
    paint.Over(RIM_GOLD, coin);

    // The face brightens towards the upper left, where the light comes from.
    const float light =
        glm::clamp(0.5f + glm::dot(p / body, glm::normalize(glm::vec2(-1.0f, 1.0f))) * 0.6f, 0.0f, 1.0f);
    // The face ends at 0.8 of the body, so `light` runs from about 0.02 at its lower right to 0.98
    // at its upper left.
    paint.Over(glm::mix(FACE_DEEP, FACE_LIGHT, light),
               engine::EdgeCoverage(glm::length(p) - body * FACE_SHARE));
    // The absolute value turns a disc into a ring: covered is what lies within half the groove's
    // width of its middle line.
    paint.Over(GROOVE, engine::EdgeCoverage(std::abs(glm::length(p) - body * GROOVE_SHARE) -
                                            body * GROOVE_WIDTH * 0.5f));

    // The raised star throws a darker edge down and to the right.
    const glm::vec2 lift(-body * STAR_LIFT, body * STAR_LIFT);
    // Adding `lift` to the sample point moves the drawn star the opposite way, right and down, so
    // the shade peeps out from under the gold star painted next.
    paint.Over(STAR_SHADE,
               engine::EdgeCoverage(StarDistance(p + lift, body * STAR_OUTER, body * STAR_INNER)));
    paint.Over(STAR_GOLD, engine::EdgeCoverage(StarDistance(p, body * STAR_OUTER, body * STAR_INNER)));

    // A glossy band across the upper left and a small glint on the rim.
    const float across = glm::dot(p, glm::normalize(glm::vec2(1.0f, 1.0f))) / body;
    // The band is brightest at -0.05 across the body and gone 0.16 to either side of that.
    const float band = glm::clamp(1.0f - std::abs(across + 0.05f) / 0.16f, 0.0f, 1.0f);
    const float upperLeft =
        glm::clamp(glm::dot(p, glm::normalize(glm::vec2(-1.0f, 1.0f))) / body + 0.2f, 0.0f, 1.0f);
    // Multiplying by `coin` keeps the shine from spilling outside the gold disc.
    paint.Over(SHINE, coin * band * upperLeft * 0.45f);
    const glm::vec2 glint = body * glm::vec2(-0.52f, 0.52f);
    paint.Over(SHINE, coin * glm::clamp(1.0f - glm::length(p - glint) / (body * 0.09f), 0.0f, 1.0f));
    return glm::vec4(paint.color, paint.alpha);
}

}  // namespace

engine::Sprite CoinArt::Coin(float diameter, float pixelsPerUnit) {
    // Rounds up so that a fractional size is not cut short, and keeps at least one pixel.
    const int side = std::max(1, static_cast<int>(std::ceil(diameter * pixelsPerUnit)));
    auto image = std::make_shared<engine::Image>(side, side);
    const float centre = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres and flips y, as image rows run downwards: in a 4 pixel
            // image the first pixel is at (-1.5, 1.5).
            const glm::vec2 point(x + 0.5f - centre, centre - (y + 0.5f));
            // The radius stops half a pixel short of the image's border to leave room for the soft
            // edge.
            image->Set(x, y, engine::Color32::FromColor(CoinPixel(point, centre - 0.5f)));
        }
    }
    return engine::Sprite::Whole(std::move(image), {}, pixelsPerUnit);
}
