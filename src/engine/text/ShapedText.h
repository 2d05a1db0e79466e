#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

// A text decoded and matched to a font's glyphs, with sizes per em (multiply by the pixel size), ready to
// be broken into lines at any size.
class ShapedText final {
  public:
    struct Glyph {
        char32_t codePoint = 0;
        int glyph = 0;
        float advance = 0.0f;
        // Adjustment from the glyph before in the same paragraph.
        float kerning = 0.0f;
        // Lines may break at it.
        bool breakingSpace = false;
    };
    // A run of glyphs between newlines: [begin, end).
    struct Paragraph {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    // UTF-8 text; invalid bytes become the replacement character. "\n", "\r\n", "\r" and the Unicode line
    // and paragraph separators end paragraphs; a tab is a breaking space four spaces wide; other control
    // characters are left out.
    static ShapedText Shape(const Font& font, std::string_view text);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }

    // The width of glyphs [begin, end) set on one line, per em.
    float Width(std::size_t begin, std::size_t end) const;

  private:
    std::vector<Glyph> glyphs_;
    std::vector<Paragraph> paragraphs_;
};

}  // namespace engine
