/*
 * Turns UTF-8 text into a flat list of glyphs with advances and kerning at size 1, and paragraphs
 * that are index ranges into that list. Shape closes a paragraph at each line break and the last
 * one at the end of the text, and Width sums up a run of the result.
 */
#include "engine/text/ShapedText.h"

#include "engine/base/Utf8.h"

namespace engine {
namespace {

constexpr float TAB_SPACES = 4.0f;

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}

// Covers tabs and some line breaks too, so Shape has to deal with those before it asks.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

ShapedText ShapedText::Shape(const Font& font, std::string_view text) {
    ShapedText shaped;
    const std::u32string codePoints = DecodeUtf8(text);
    // Empty text has no paragraphs at all, while a single line break gives two empty ones.
    if (codePoints.empty()) {
        return shaped;
    }
    shaped.paragraphs_.push_back({});
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        char32_t c = codePoints[i];
        if (IsLineBreak(c)) {
            // A carriage return with a line feed after it counts as one break.
            if (c == U'\r' && i + 1 < codePoints.size() && codePoints[i + 1] == U'\n') {
                ++i;
            }
            shaped.paragraphs_.back().end = shaped.glyphs_.size();
            shaped.paragraphs_.push_back({shaped.glyphs_.size(), shaped.glyphs_.size()});
            continue;
        }
        const bool tab = c == U'\t';
        if (tab) {
            c = U' ';
        } else if (IsControl(c)) {
            continue;
        }
        // Only the plain space, which a tab has become by now, allows a wrap; a no-break space
        // stays part of its word.
        Glyph glyph{c, font.GlyphFor(c), 0.0f, 0.0f, c == U' '};
        glyph.advance = font.Advance(glyph.glyph, 1.0f) * (tab ? TAB_SPACES : 1.0f);
        // The first glyph of a paragraph has no neighbour on its line, so its kerning stays 0.
        // Dropped control characters leave no gap: the glyphs around them are kerned as
        // neighbours.
        if (shaped.glyphs_.size() > shaped.paragraphs_.back().begin) {
            glyph.kerning = font.Kerning(shaped.glyphs_.back().glyph, glyph.glyph, 1.0f);
        }
        shaped.glyphs_.push_back(glyph);
    }
    shaped.paragraphs_.back().end = shaped.glyphs_.size();
    return shaped;
}

float ShapedText::Width(std::size_t begin, std::size_t end) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        // Kerning belongs to the gap before a glyph, so that of the first one lies outside the
        // run.
        width += glyphs_[i].advance + (i > begin ? glyphs_[i].kerning : 0.0f);
    }
    return width;
}

}  // namespace engine
