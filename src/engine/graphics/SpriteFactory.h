#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/base/ColorTypes.h"
#include "engine/graphics/SpriteTypes.h"

namespace engine {

// Draws the UI's shapes in code: smooth, anti-aliased and white (so that a tint colours them), with the
// nine-slice border that lets them stretch to any size without bending their corners. Sizes are in units;
// each sprite is drawn at the factory's pixels per unit, so a high-density screen gets sharp shapes.
// A sprite asked for twice with the same values is the same sprite, image and all. Not thread-safe.
//
// Arguments must be finite; sizes that must be positive throw std::invalid_argument otherwise, as does a
// shape whose image would be wider than MAX_SIDE pixels.
class SpriteFactory final {
  public:
    static constexpr int MAX_SIDE = 2048;

    explicit SpriteFactory(float pixelsPerUnit = 1.0f);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Later sprites are drawn at the new density; those made before stay cached.
    void SetPixelsPerUnit(float pixelsPerUnit);

    // A filled rectangle with corners of the given radius (0 gives square corners); the border is the
    // corner size, so stretching keeps the corners round.
    Sprite RoundedRect(float cornerRadius);
    // The same with a ring of `borderWidth` along its edge: the inside in `fill`, the ring in `border`.
    Sprite RoundedRectWithBorder(float cornerRadius, float borderWidth, Color32 fill, Color32 border);
    // Only the ring of such a rectangle, white, to draw over a panel of another colour.
    Sprite RoundedRectBorder(float cornerRadius, float borderWidth);
    // A disc exactly `2 * radius` across at its own size. Its border is the radius, so a sliced draw
    // stretches it into a pill and a simple draw scales it.
    Sprite Circle(float radius);
    // A circle's ring of the given width, inside the radius.
    Sprite Ring(float radius, float width);
    // A capsule whose ends are half circles of the given height; it stretches in length.
    Sprite Pill(float height);
    // A rounded rectangle blurred over `blur` units, for a soft shadow under a panel. The sprite spreads
    // shadowMargin(blur) units beyond the shape on every side: draw it over the panel's rect grown by that.
    Sprite SoftShadow(float cornerRadius, float blur);
    float ShadowMargin(float blur) const;
    // A tick in a square of the given size, drawn with round ends.
    Sprite CheckMark(float size, float strokeWidth);
    // An X in a square of the given size, drawn with round ends.
    Sprite Cross(float size, float strokeWidth);

    std::size_t cachedCount() const { return cache_.size(); }

  private:
    enum class Shape { RoundedRect, RoundedRectRing, Circle, Ring, Pill, SoftShadow, CheckMark, Cross };
    struct Key {
        Shape shape;
        std::array<float, 2> sizes;
        std::array<std::uint8_t, 8> colors;
        float pixelsPerUnit;
        // Spelt out: the C++ library of the browser build has no three-way comparison of arrays yet.
        bool operator<(const Key& other) const {
            return std::tie(shape, sizes, colors, pixelsPerUnit) <
                   std::tie(other.shape, other.sizes, other.colors, other.pixelsPerUnit);
        }
    };

    template <class Draw>
    Sprite Cached(const Key& key, Draw draw);
    Sprite RoundedBox(Shape shape, float cornerRadius, float borderWidth, Color32 fill, Color32 border);
    Sprite Strokes(Shape shape, float size, float strokeWidth);
    Sprite Make(std::shared_ptr<const Image> image, float border) const;

    float pixelsPerUnit_;
    std::map<Key, Sprite> cache_;
};

}  // namespace engine
