#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontTypes.h"

namespace engine {

// A TrueType or OpenType typeface, loaded once and shared. Sizes are em sizes in pixels: at size 32 the
// font's em square is 32 pixels tall. It knows each glyph's metrics and draws single glyphs as coverage;
// FontAtlas gathers them into a texture and TextLayout places them. Immutable after loading, so one font
// may be read from several threads.
class Font final {
  public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;
    static constexpr int MAX_PIXEL_SIZE = 1024;

    // `name` names the font and prefixes the error messages.
    static FontLoadResult Load(std::vector<std::uint8_t> bytes, std::string name);
    // The font is named after the file without its extension.
    static FontLoadResult LoadFile(const std::filesystem::path& file);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }

    bool HasGlyph(char32_t codePoint) const;
    // The glyph that draws a code point: its own, else the font's replacement character, else the font's
    // "missing glyph" box (glyph 0).
    int GlyphFor(char32_t codePoint) const;

    FontVerticalMetrics VerticalMetrics(float pixelSize) const;
    // How far the pen moves after the glyph.
    float Advance(int glyph, float pixelSize) const;
    // The adjustment of the pen between two glyphs that sit side by side (negative brings them closer).
    float Kerning(int left, int right, float pixelSize) const;

    // The glyph's coverage with `padding` empty pixels around it; empty for glyphs with no shape (spaces).
    // Throws std::invalid_argument for a pixel size outside 1..MAX_PIXEL_SIZE or a negative padding.
    GlyphBitmap Rasterize(int glyph, int pixelSize, int padding) const;

  private:
    struct Face;
    Font(std::unique_ptr<Face> face, std::string name);

    // `source` (the name, or the file's path) prefixes the error messages.
    static FontLoadResult Parse(std::vector<std::uint8_t> bytes, std::string name, const std::string& source);
    float Scale(float pixelSize) const;
    // Glyph numbers outside the font read as its missing glyph.
    int Known(int glyph) const;

    std::unique_ptr<Face> face_;
    std::string name_;
};

}  // namespace engine
