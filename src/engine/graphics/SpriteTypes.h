#pragma once

#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/graphics/Image.h"

namespace engine {

// The strips along a sprite's edges that keep their size when it is stretched (nine-slice drawing), in
// the sprite's pixels. Only the middle part between them stretches.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A picture to draw on a quad: the image (or a part of it), its size, how it stretches and how many of its
// pixels make one unit of the space it is drawn in.
//
// `uv` is a fraction of the image with y up, like every Rect: (0, 0) is the image's bottom-left corner,
// which is the left end of its last row. The texture cache uploads the top row first, so a shader samples
// the texture at (u, 1 - v).
struct Sprite {
    std::shared_ptr<const Image> image;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 size{0.0f};
    SpriteBorder border;
    float pixelsPerUnit = 1.0f;

    // The whole image as a sprite.
    static Sprite Whole(std::shared_ptr<const Image> picture, SpriteBorder slices = {},
                        float perUnit = 1.0f) {
        const glm::vec2 pixels = picture ? glm::vec2(picture->width(), picture->height()) : glm::vec2(0.0f);
        return {std::move(picture), Rect{0.0f, 0.0f, 1.0f, 1.0f}, pixels, slices, perUnit};
    }

    // The size the sprite has where it is drawn, in units.
    glm::vec2 sizeInUnits() const { return size / pixelsPerUnit; }
    bool sliced() const { return border != SpriteBorder{}; }
};

}  // namespace engine
