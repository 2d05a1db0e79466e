/*
 * Paints a face by filling shapes one over another on a clear square canvas. Each shape is a
 * function giving the signed distance from a point, negative inside, which Fill turns into
 * soft-edged coverage. Positions and sizes are fractions of the picture with y growing downwards,
 * so they hold at any resolution. Later fills cover earlier ones, so the order of the calls in
 * Paint and its helpers decides what shows.
 */
#include "flow/CustomerArtFaces.h"

#include <cmath>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/ColorTypes.h"
#include "engine/graphics/ShapeDistance.h"

namespace {

using Expression = CustomerArtFaces::Expression;

constexpr glm::vec4 INK{0.16f, 0.10f, 0.09f, 1.0f};
constexpr glm::vec4 GLINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 MOUTH_INSIDE{0.55f, 0.16f, 0.20f, 1.0f};
constexpr glm::vec4 TONGUE{0.98f, 0.50f, 0.55f, 1.0f};
constexpr glm::vec4 BLUSH{1.0f, 0.45f, 0.52f, 1.0f};
constexpr glm::vec2 EYE_LEFT{0.33f, 0.44f};
constexpr glm::vec2 EYE_RIGHT{0.67f, 0.44f};
constexpr glm::vec2 NOSE{0.5f, 0.56f};

// Signed distance, in face units (the picture is 1 across), of a point to a shape.
using Shape = std::function<float(const glm::vec2&)>;

// A picture built up shape over shape in straight colours, "over" compositing as a painter lays paint.
class Canvas {
  public:
    explicit Canvas(int side)
        : side_(side), pixels_(static_cast<std::size_t>(side * side), glm::vec4(0.0f)) {}

    // Samples the shape at the centre of every pixel, so each call costs side * side evaluations,
    // 65,536 at FACE_SIDE.
    void Fill(const Shape& shape, const glm::vec4& color) {
        const float pixel = 1.0f / static_cast<float>(side_);
        for (int y = 0; y < side_; ++y) {
            for (int x = 0; x < side_; ++x) {
                const glm::vec2 point{(static_cast<float>(x) + 0.5f) * pixel,
                                      (static_cast<float>(y) + 0.5f) * pixel};
                // Dividing by the pixel size turns face units into pixels, so edges stay equally
                // sharp at any side: 0.01 is 2.56 pixels at 256.
                const float coverage = engine::EdgeCoverage(shape(point) / pixel) * color.a;
                if (coverage > 0.0f) {
                    Over(pixels_[static_cast<std::size_t>(y * side_ + x)],
                         glm::vec4(glm::vec3(color), coverage));
                }
            }
        }
    }

    // Converts to Color32 only once all layers are blended, so rounding does not build up from
    // fill to fill.
    std::shared_ptr<const engine::Image> ToImage() const {
        auto image = std::make_shared<engine::Image>(side_, side_);
        for (int y = 0; y < side_; ++y) {
            for (int x = 0; x < side_; ++x) {
                image->Set(x, y,
                           engine::Color32::FromColor(pixels_[static_cast<std::size_t>(y * side_ + x)]));
            }
        }
        return image;
    }

  private:
    static void Over(glm::vec4& below, const glm::vec4& paint) {
        const float alpha = paint.a + below.a * (1.0f - paint.a);
        if (alpha <= 0.0f) {
            return;
        }
        // Colours are weighted by alpha and divided by the total, so a clear ground does not
        // darken them: blush of alpha 0.4 over nothing keeps its full colour at alpha 0.4. The
        // early return above avoids dividing by zero.
        const glm::vec3 color =
            (glm::vec3(paint) * paint.a + glm::vec3(below) * below.a * (1.0f - paint.a)) / alpha;
        below = glm::vec4(color, alpha);
    }

    int side_;
    std::vector<glm::vec4> pixels_;
};

// Exact for a circle and an approximation otherwise, though the outline itself is right. With
// radii 0.17 and 0.12, a point 0.01 beyond the long end measures about 0.007. Both radii must be
// above zero.
Shape Ellipse(const glm::vec2& centre, const glm::vec2& radii) {
    return [centre, radii](const glm::vec2& point) {
        const glm::vec2 scaled = (point - centre) / radii;
        return (glm::length(scaled) - 1.0f) * std::min(radii.x, radii.y);
    };
}

// A stroke of this width along a circle's arc between two angles (degrees, 0 to the right, 90 down the
// picture), with round ends.
Shape Arc(const glm::vec2& centre, float radius, float fromDegrees, float toDegrees, float width) {
    return [=](const glm::vec2& point) {
        const glm::vec2 offset = point - centre;
        float angle = glm::degrees(std::atan2(offset.y, offset.x));
        // atan2 gives -180 to 180, so angles are shifted to follow the arc's start: for an arc
        // from 90 to 270, a point at -135 becomes 225 and counts as on it. An arc starting at 0 or
        // more must span at most 180 degrees.
        if (angle < fromDegrees - 180.0f) {
            angle += 360.0f;
        }
        if (angle >= fromDegrees && angle <= toDegrees) {
            return std::abs(glm::length(offset) - radius) - width * 0.5f;
        }
        const auto end = [&](float degrees) {
            const float radians = glm::radians(degrees);
            return glm::length(point - (centre + radius * glm::vec2(std::cos(radians), std::sin(radians))));
        };
        return std::min(end(fromDegrees), end(toDegrees)) - width * 0.5f;
    };
}

// The lower half of an ellipse: an open laughing mouth.
Shape LowerHalfEllipse(const glm::vec2& centre, const glm::vec2& radii) {
    const Shape ellipse = Ellipse(centre, radii);
    // The larger distance wins, so a point must be inside the ellipse and also below its centre
    // line, where centre.y - point.y is negative.
    return [ellipse, centre](const glm::vec2& point) { return std::max(ellipse(point), centre.y - point.y); };
}

Shape Intersection(Shape a, Shape b) {
    return
        [a = std::move(a), b = std::move(b)](const glm::vec2& point) { return std::max(a(point), b(point)); };
}

void PaintEyes(Canvas& canvas, Expression expression) {
    for (const glm::vec2& eye : {EYE_LEFT, EYE_RIGHT}) {
        if (expression == Expression::Normal) {
            canvas.Fill(Ellipse(eye, {0.058f, 0.072f}), INK);
            // The glint goes on after the ink and sits up and left in both eyes, as if lit from
            // one side.
            canvas.Fill(Ellipse(eye + glm::vec2(-0.018f, -0.025f), glm::vec2(0.019f)), GLINT);
        } else {
            // Closed and smiling: an upturned arc.
            canvas.Fill(Arc(eye + glm::vec2(0.0f, 0.025f), 0.05f, -160.0f, -20.0f, 0.026f), INK);
        }
    }
}

void PaintMouth(Canvas& canvas, Expression expression) {
    const glm::vec2 mouth = NOSE + glm::vec2(0.0f, 0.055f);
    if (expression == Expression::Normal) {
        // The two circles touch on the midline, and the strokes' inner ends stop about 0.002 short
        // of it, well within their half width of 0.009, so they join into one mouth.
        canvas.Fill(Arc(mouth + glm::vec2(-0.035f, 0.0f), 0.035f, 20.0f, 160.0f, 0.018f), INK);
        canvas.Fill(Arc(mouth + glm::vec2(0.035f, 0.0f), 0.035f, 20.0f, 160.0f, 0.018f), INK);
        return;
    }
    const Shape open = LowerHalfEllipse(mouth + glm::vec2(0.0f, 0.01f), {0.11f, 0.10f});
    canvas.Fill(open, INK);
    // Smaller than the ink beneath and set slightly lower, so a dark rim shows all round, 0.016 at
    // the corners and 0.008 at the top and bottom.
    canvas.Fill(LowerHalfEllipse(mouth + glm::vec2(0.0f, 0.018f), {0.094f, 0.084f}), MOUTH_INSIDE);
    // The tongue's ellipse reaches below the mouth, so it is clipped to the inside to keep the rim
    // whole.
    canvas.Fill(Intersection(LowerHalfEllipse(mouth + glm::vec2(0.0f, 0.018f), {0.094f, 0.084f}),
                             Ellipse(mouth + glm::vec2(0.0f, 0.1f), {0.06f, 0.045f})),
                TONGUE);
}

void PaintBlush(Canvas& canvas, Expression expression) {
    const bool happy = expression == Expression::Happy;
    const glm::vec4 blush{glm::vec3(BLUSH), happy ? 0.75f : 0.4f};
    const glm::vec2 radii = happy ? glm::vec2(0.075f, 0.045f) : glm::vec2(0.06f, 0.036f);
    for (const float x : {0.2f, 0.8f}) {
        canvas.Fill(Ellipse({x, 0.58f}, radii), blush);
    }
}

void PaintWhiskers(Canvas& canvas) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const float tilt : {-0.025f, 0.02f}) {
            const glm::vec2 from{0.5f + side * 0.12f, NOSE.y + 0.02f};
            const glm::vec2 to{0.5f + side * 0.3f, NOSE.y + 0.02f + tilt};
            canvas.Fill(
                [from, to](const glm::vec2& point) {
                    // Subtracting 0.006 thickens the bare line into a stroke 0.012 wide, about 3
                    // pixels at 256.
                    return engine::SegmentDistance(point, from, to) - 0.006f;
                },
                {glm::vec3(INK), 0.7f});
        }
    }
}

}  // namespace

std::shared_ptr<const engine::Image> CustomerArtFaces::Paint(const FaceStyle& style, Expression expression) {
    Canvas canvas(FACE_SIDE);
    // The muzzle comes first because the mouth, nose and inner whisker ends lie over it. Whiskers
    // come last, as their outer ends cross the cheeks.
    if (style.muzzle.a > 0.0f) {
        canvas.Fill(Ellipse(NOSE + glm::vec2(0.0f, 0.05f), {0.17f, 0.12f}), style.muzzle);
    }
    PaintBlush(canvas, expression);
    PaintEyes(canvas, expression);
    PaintMouth(canvas, expression);
    canvas.Fill(Ellipse(NOSE, {0.032f, 0.022f}), style.nose);
    if (style.whiskers) {
        PaintWhiskers(canvas);
    }
    return canvas.ToImage();
}
