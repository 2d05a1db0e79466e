#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

// The cuts of the UI typeface the game uses.
enum class FontWeight { Regular, Medium, Bold };

// A font's line metrics at one size, in pixels: ascent above the baseline, descent below it (negative), and
// the gap the font asks for between one line's descent and the next one's ascent.
struct FontVerticalMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;

    float lineHeight() const { return ascent - descent + lineGap; }
};

// One glyph drawn as coverage (0 = empty, 255 = covered), rows from the top down. `left` and `top` place the
// bitmap's top-left corner relative to the pen on the baseline, in pixels, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    bool empty() const { return width == 0 || height == 0; }
};

// A glyph as a font atlas holds it. The cell is where it lies in the atlas image, in pixels from the image's
// top-left corner, with the atlas's padding around the shape; `left` and `top` place the cell's top-left
// corner relative to the pen on the baseline, y up. Glyphs with nothing to draw (spaces) have an empty cell.
struct AtlasGlyph {
    int glyph = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;

    bool drawn() const { return width > 0 && height > 0; }
};

// The outcome of loading a font: either the font or a message that says what is wrong with the input.
struct FontLoadResult {
    std::shared_ptr<const Font> font;
    std::string error;

    bool ok() const { return font != nullptr; }
};

// The outcome of looking for a font file: its path, or a message saying where it was looked for.
struct FontFileResult {
    std::filesystem::path file;
    std::string error;

    bool ok() const { return !file.empty(); }
};

}  // namespace engine
