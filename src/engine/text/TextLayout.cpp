/*
 * Turns text into glyph quads on whole screen pixels. The text is shaped once in per-em sizes,
 * then broken into lines and measured at a whole pixel size that is either rounded from the style
 * or searched for by best fit. Placing the glyphs looks each one up in the atlas for that size,
 * and the atlas images are read only after that. All the work in between is done in screen pixels
 * with y up; the last step divides by pixelsPerUnit to return to the rectangle's units.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/ArgumentChecks.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/ShapedText.h"

namespace engine {
namespace {

// Slack in pixels against rounding: text that fills the rectangle exactly still fits, and a lower
// size bound that comes out as 12.0004 pixels is not rounded up to 13.
constexpr float FIT_TOLERANCE = 1e-3f;

void CheckStyle(const std::shared_ptr<const Font>& font, const TextStyle& style) {
    if (font == nullptr) {
        throw std::invalid_argument("TextLayout: no font");
    }
    RequirePositive(style.fontSize, "TextLayout", "the font size");
    RequirePositive(style.lineSpacing, "TextLayout", "the line spacing");
    RequirePositive(style.pixelsPerUnit, "TextLayout", "the pixels per unit");
    // The size range matters only with best fit, so its values are not checked otherwise.
    if (style.bestFit) {
        RequirePositive(style.minSize, "TextLayout", "the smallest size");
        RequirePositive(style.maxSize, "TextLayout", "the largest size");
        if (style.minSize > style.maxSize) {
            throw std::invalid_argument("TextLayout: the smallest size is above the largest");
        }
    }
    // Tested apart from the others because zero is allowed here. NaN needs the isfinite test, as
    // it would pass the comparison.
    if (!std::isfinite(style.outlineWidth) || style.outlineWidth < 0.0f) {
        throw std::invalid_argument("TextLayout: the outline width must be zero or more");
    }
}

// Clamps before the cast, since converting a float beyond the range of int is undefined.
int ClampPixelSize(float pixels) {
    return static_cast<int>(std::clamp(pixels, 1.0f, static_cast<float>(FontAtlas::MAX_PIXEL_SIZE)));
}

// Keeps a thin outline visible: 0.3 units at 1 pixel per unit rounds to 0 and is raised to 1.
int OutlinePixels(const TextStyle& style) {
    if (style.outlineWidth <= 0.0f) {
        return 0;
    }
    const float pixels = std::round(style.outlineWidth * style.pixelsPerUnit);
    return static_cast<int>(std::clamp(pixels, 1.0f, static_cast<float>(FontAtlas::MAX_OUTLINE_WIDTH)));
}

// The text's lines at one pixel size, with everything measured in screen pixels.
struct SetLines {
    int pixelSize = 0;
    std::vector<TextLine> lines;
    FontVerticalMetrics metrics;
    // From one baseline to the next, with the style's line spacing applied.
    float lineAdvance = 0.0f;
    glm::vec2 size{0.0f};
};

// Holds what stays the same while sizes are tried: the shaped text and the rectangle in pixels. It
// keeps references to the font and the style, so both must outlive it.
class Setter {
  public:
    Setter(const Font& font, std::string_view text, const Rect& rect, const TextStyle& style)
        : shaped_(ShapedText::Shape(font, text)),
          font_(font),
          style_(style),
          area_{rect.x * style.pixelsPerUnit, rect.y * style.pixelsPerUnit, rect.width * style.pixelsPerUnit,
                rect.height * style.pixelsPerUnit} {}

    const ShapedText& shaped() const { return shaped_; }
    const Rect& area() const { return area_; }

    SetLines At(int pixelSize) const {
        SetLines set;
        set.pixelSize = pixelSize;
        const float size = static_cast<float>(pixelSize);
        std::optional<float> maxWidth;
        if (style_.wrap) {
            // Shaped widths are per em, so the limit is too: 200 pixels at size 20 are 10 em.
            // Without wrapping the limit stays empty.
            maxWidth = std::max(area_.width, 0.0f) / size;
        }
        set.lines = BreakLines(shaped_, maxWidth);
        set.metrics = font_.VerticalMetrics(size);
        set.lineAdvance = set.metrics.lineHeight() * style_.lineSpacing;
        for (const TextLine& line : set.lines) {
            set.size.x = std::max(set.size.x, line.width * size);
        }
        if (!set.lines.empty()) {
            // Line spacing counts only between lines. With an ascent of 15, a descent of -5 and an
            // advance of 24, three lines take 20 + 2 * 24 = 68 pixels.
            set.size.y = set.metrics.ascent - set.metrics.descent +
                         static_cast<float>(set.lines.size() - 1) * set.lineAdvance;
        }
        return set;
    }

    bool Fits(const SetLines& set) const {
        return set.size.x <= area_.width + FIT_TOLERANCE && set.size.y <= area_.height + FIT_TOLERANCE;
    }

    // The largest size that fits, found by halving the range; the smallest when none does.
    SetLines BestFit() const {
        const float perUnit = style_.pixelsPerUnit;
        // The bounds round inwards to whole pixels. When no whole size lies between them, as with
        // 12.2 to 12.8, smallest is 13 and largest is raised from 12 to 13.
        const int smallest = ClampPixelSize(std::ceil(style_.minSize * perUnit - FIT_TOLERANCE));
        const int largest =
            std::max(smallest, ClampPixelSize(std::floor(style_.maxSize * perUnit + FIT_TOLERANCE)));
        SetLines best = At(smallest);
        int low = smallest + 1;
        int high = largest;
        // Relies on larger sizes failing once a smaller one does. For 12 to 48 it tries 30 first,
        // then 39 if that fits or 21 if it does not.
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            SetLines candidate = At(middle);
            if (Fits(candidate)) {
                best = std::move(candidate);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    }

  private:
    ShapedText shaped_;
    const Font& font_;
    const TextStyle& style_;
    Rect area_;
};

// Takes the ascent off the top edge of the block of lines. For an area from 0 to 100, a block 40
// high and an ascent of 30, the baseline is at 70 for Top, 40 for Middle and 10 for Bottom.
float FirstBaseline(const Rect& area, const SetLines& set, VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top:
            return area.yMax() - set.metrics.ascent;
        case VerticalAlignment::Middle:
            return area.y + (area.height + set.size.y) * 0.5f - set.metrics.ascent;
        case VerticalAlignment::Bottom:
            return area.y + set.size.y - set.metrics.ascent;
    }
    return area.yMax() - set.metrics.ascent;
}

// A line wider than the area starts left of it when centred or right-aligned.
float LineStart(const Rect& area, float width, HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return area.x;
        case HorizontalAlignment::Center:
            return area.x + (area.width - width) * 0.5f;
        case HorizontalAlignment::Right:
            return area.xMax() - width;
    }
    return area.x;
}

// A glyph set in pixels, held back until the atlas image is final, because its uv depends on the
// image's size.
struct PlacedGlyph {
    Rect pixels;
    AtlasGlyph cell;
    char32_t codePoint = 0;
    int line = 0;
};

std::vector<PlacedGlyph> Place(const Setter& setter, const SetLines& set, FontAtlas& atlas,
                               const TextStyle& style) {
    const std::vector<ShapedText::Glyph>& glyphs = setter.shaped().glyphs();
    const float size = static_cast<float>(set.pixelSize);
    const float firstBaseline = FirstBaseline(setter.area(), set, style.vertical);
    std::vector<PlacedGlyph> placed;
    for (std::size_t row = 0; row < set.lines.size(); ++row) {
        const TextLine& line = set.lines[row];
        const float baseline = std::round(firstBaseline - static_cast<float>(row) * set.lineAdvance);
        const float start = std::round(LineStart(setter.area(), line.width * size, style.horizontal));
        float pen = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Kerning refers to the glyph before in the paragraph, which for a line's first glyph
            // is not on this line.
            if (i > line.begin) {
                pen += glyphs[i].kerning * size;
            }
            const AtlasGlyph& cell = atlas.Glyph(glyphs[i].codePoint);
            if (cell.drawn()) {
                // The pen stays fractional and only positions are rounded, so errors do not add
                // up: advances of 10.4 put glyphs at 0, 10, 21 and 31.
                const Rect pixels{start + std::round(pen) + static_cast<float>(cell.left),
                                  baseline + static_cast<float>(cell.top - cell.height),
                                  static_cast<float>(cell.width), static_cast<float>(cell.height)};
                placed.push_back({pixels, cell, glyphs[i].codePoint, static_cast<int>(row)});
            }
            pen += glyphs[i].advance * size;
        }
    }
    return placed;
}

}  // namespace

TextLayoutResult TextLayout::Layout(FontAtlasCache& atlases, const std::shared_ptr<const Font>& font,
                                    std::string_view text, const Rect& rect, const TextStyle& style) {
    CheckStyle(font, style);
    const Setter setter(*font, text, rect, style);
    const SetLines set = style.bestFit
                             ? setter.BestFit()
                             : setter.At(ClampPixelSize(std::round(style.fontSize * style.pixelsPerUnit)));
    // Fetched after the size is settled, so the sizes best fit merely tries ask for no atlas.
    FontAtlas& atlas = atlases.Get(font, set.pixelSize, OutlinePixels(style));
    const std::vector<PlacedGlyph> placed = Place(setter, set, atlas, style);

    TextLayoutResult result;
    // Taken after every glyph is in, so that the cells below are all in these images.
    result.image = atlas.image();
    result.outlineImage = atlas.outlineImage();
    const float perUnit = style.pixelsPerUnit;
    const float atlasWidth = static_cast<float>(result.image->width());
    const float atlasHeight = static_cast<float>(result.image->height());
    result.quads.reserve(placed.size());
    for (const PlacedGlyph& glyph : placed) {
        const AtlasGlyph& cell = glyph.cell;
        // Cells count y down from the image's top, uv counts up from its bottom. A cell at y 0, 16
        // high in an image of 64, starts at 1 - 16 / 64 = 0.75.
        const Rect uv{cell.x / atlasWidth, 1.0f - static_cast<float>(cell.y + cell.height) / atlasHeight,
                      cell.width / atlasWidth, cell.height / atlasHeight};
        const Rect pixels = glyph.pixels;
        result.quads.push_back(
            {Rect{pixels.x / perUnit, pixels.y / perUnit, pixels.width / perUnit, pixels.height / perUnit},
             uv, glyph.codePoint, glyph.line});
    }
    result.size = set.size / perUnit;
    result.lineCount = static_cast<int>(set.lines.size());
    result.fontSize = static_cast<float>(set.pixelSize) / perUnit;
    result.overflows = !setter.Fits(set);
    return result;
}

}  // namespace engine
