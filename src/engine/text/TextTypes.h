#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/graphics/Image.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text is set in its rectangle. Sizes are in the rectangle's units.
struct TextStyle {
    // The em size.
    float fontSize = 32.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Breaks lines at spaces to keep within the rectangle's width (a word longer than the width gets a
    // line of its own and runs over). Without it only newlines break lines and text may run past the edges.
    bool wrap = true;
    // A multiple of the font's own line height.
    float lineSpacing = 1.0f;
    // Sets the text at the largest size from minSize to maxSize at which it fits the rectangle, instead of
    // fontSize; at minSize when nothing fits.
    bool bestFit = false;
    float minSize = 12.0f;
    float maxSize = 48.0f;
    // The outline's width; 0 for none. Drawn from the layout's outline image.
    float outlineWidth = 0.0f;
    // Screen pixels per unit. Glyphs are baked at the size they are shown at on the screen and placed on
    // whole pixels, taking the rectangle's origin to lie on a pixel corner.
    float pixelsPerUnit = 1.0f;
};

// One glyph to draw: where, in the rectangle's space (y up), and which part of the layout's images, as a
// fraction of the image with y up (see Sprite: sample the texture at (u, 1 - v)).
struct GlyphQuad {
    Rect rect;
    Rect uv;
    char32_t codePoint = 0;
    // Counting from 0 at the top.
    int line = 0;
};

struct TextLayoutResult {
    // In reading order; spaces have none.
    std::vector<GlyphQuad> quads;
    // The atlas images the quads' uv refer to. The outline image is null without an outline.
    std::shared_ptr<const Image> image;
    std::shared_ptr<const Image> outlineImage;
    // The size the lines take up: the widest line (trailing spaces left out) by the height from the first
    // line's ascent to the last line's descent.
    glm::vec2 size{0.0f};
    int lineCount = 0;
    // The em size used, rounded to whole screen pixels (best fit's choice when it is on).
    float fontSize = 0.0f;
    // Whether the text runs past the rectangle.
    bool overflows = false;
};

}  // namespace engine
