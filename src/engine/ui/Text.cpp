/*
 * Lays out a string as glyph quads and writes them for drawing, keeping the last layout until
 * something it depends on changes. The setters only store style values, after refusing bad sizes;
 * the work happens in LayOut, reached from Populate when drawing or from UpdateLayout on demand.
 * LayOut compares a key of all its inputs with the previous key, so setters need not mark anything
 * as changed. Colours are not in the key, as they are applied while the quads are written.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiQuadWriter.h"
#include "engine/core/UiWarning.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// ColumnOf and RowOf rely on UiAlignment counting row by row from the upper left, three to a row:
// value 5 gives column 5 % 3 = 2, right, and row 5 / 3 = 1, middle. Reordering the enum would
// break both.
HorizontalAlignment ColumnOf(UiAlignment alignment) {
    constexpr HorizontalAlignment columns[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                               HorizontalAlignment::Right};
    return columns[static_cast<int>(alignment) % 3];
}

VerticalAlignment RowOf(UiAlignment alignment) {
    constexpr VerticalAlignment rows[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                          VerticalAlignment::Bottom};
    return rows[static_cast<int>(alignment) / 3];
}

}  // namespace

// Returns true when the size was refused, so callers store it only on false. NaN fails the first
// comparison and infinity the second.
bool Text::RefusedSize(float size, const char* what) const {
    if (size > 0.0f && std::isfinite(size)) {
        return false;
    }
    WarnRefused(*this, "Text", what, UiNumber(size), "it must be positive");
    return true;
}

void Text::SetFontSize(float size) {
    if (!RefusedSize(size, "font size")) {
        style_.fontSize = size;
    }
}

void Text::SetAlignment(UiAlignment alignment) {
    alignment_ = alignment;
    style_.horizontal = ColumnOf(alignment);
    style_.vertical = RowOf(alignment);
}

void Text::SetLineSpacing(float spacing) {
    if (!RefusedSize(spacing, "line spacing")) {
        style_.lineSpacing = spacing;
    }
}

void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
    // All checks come before the first write, so a refused call leaves the previous flag and range
    // whole. The sizes are checked even when best fit is being turned off.
    if (RefusedSize(minSize, "smallest best-fit size") || RefusedSize(maxSize, "largest best-fit size")) {
        return;
    }
    if (minSize > maxSize) {
        WarnRefused(*this, "Text", "best-fit range", UiNumber(minSize) + " to " + UiNumber(maxSize),
                    "the smallest size is above the largest");
        return;
    }
    style_.bestFit = bestFit;
    style_.minSize = minSize;
    style_.maxSize = maxSize;
}

void Text::SetOutlineWidth(float width) {
    // Zero is allowed here, unlike for the sizes; the negated comparison catches NaN as well.
    if (!(width >= 0.0f) || !std::isfinite(width)) {
        WarnRefused(*this, "Text", "outline width", UiNumber(width), "it must not be negative");
        return;
    }
    style_.outlineWidth = width;
}

std::shared_ptr<const Font> Text::FontInUse() const {
    return font_ != nullptr ? font_ : engine().ui().defaultFont();
}

// Must cover every input that affects the layout: a style field left out here would let LayOut
// return an outdated result after that field changes. Fonts are compared by address, not by
// content.
bool Text::Same(const LayoutKey& a, const LayoutKey& b) {
    const TextStyle& x = a.style;
    const TextStyle& y = b.style;
    return a.text == b.text && a.font == b.font && a.rect == b.rect && x.fontSize == y.fontSize &&
           x.horizontal == y.horizontal && x.vertical == y.vertical && x.wrap == y.wrap &&
           x.lineSpacing == y.lineSpacing && x.bestFit == y.bestFit && x.minSize == y.minSize &&
           x.maxSize == y.maxSize && x.outlineWidth == y.outlineWidth && x.pixelsPerUnit == y.pixelsPerUnit;
}

const TextLayoutResult& Text::UpdateLayout() {
    const Canvas* shownBy = rectTransform().canvas();
    // Without a canvas, one canvas unit counts as one pixel.
    return LayOut(shownBy != nullptr ? shownBy->scaleFactor() : 1.0f);
}

const TextLayoutResult& Text::LayOut(float pixelsPerUnit) {
    const std::shared_ptr<const Font> font = FontInUse();
    // Dropping the key along with the layout forces a fresh layout once a font is available again.
    if (font == nullptr) {
        layout_ = {};
        laidOut_.reset();
        return layout_;
    }
    LayoutKey key{text_, font.get(), rectTransform().rect(), style_};
    // The scale goes into the key's copy of the style, not into style_, so the same text drawn at
    // another scale is laid out again with glyphs baked for that size.
    key.style.pixelsPerUnit = pixelsPerUnit;
    if (laidOut_ && Same(*laidOut_, key)) {
        return layout_;
    }
    layout_ = TextLayout::Layout(engine().ui().fontAtlases(), font, text_, key.rect, key.style);
    // The key is moved only after Layout has read its rectangle and style.
    laidOut_ = std::move(key);
    return layout_;
}

void Text::Populate(UiQuadWriter& out, const glm::vec4& multiplier) {
    const TextLayoutResult& set = LayOut(out.pixelsPerUnit());
    if (set.quads.empty()) {
        return;
    }
    // The outline quads are written before the fill quads so that the fill lies over them. Both
    // use the same rectangles and uv, so the two images must share one arrangement of glyphs.
    if (set.outlineImage != nullptr) {
        out.SetTexture(set.outlineImage);
        const glm::vec4 outline = outlineColor_ * multiplier;
        for (const GlyphQuad& glyph : set.quads) {
            out.AddQuad(glyph.rect, glyph.uv, outline);
        }
    }
    out.SetTexture(set.image);
    const glm::vec4 fill = color() * multiplier;
    for (const GlyphQuad& glyph : set.quads) {
        out.AddQuad(glyph.rect, glyph.uv, fill);
    }
}

}  // namespace engine
