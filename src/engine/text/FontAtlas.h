#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Image.h"
#include "engine/text/Font.h"
#include "engine/text/FontTypes.h"
#include "engine/text/ShelfPacker.h"

namespace engine {

// One font's glyphs at one pixel size, drawn white into an image with their coverage as alpha, ready for
// the texture cache. It starts with printable ASCII, Latin-1 (accents, the multiplication sign) and common
// typographic marks, and adds any other glyph the first time it is asked for, growing the image downwards.
//
// With an outline width, a second image holds every glyph grown by that many pixels, in the same place:
// the same quad drawn first with the outline image in the outline colour and then with the main image in
// the text colour gives outlined text.
//
// Images handed out never change: after glyphs were added the next call gives a new image, so a texture
// made from an older one stays right for the text laid out with it. Not thread-safe.
class FontAtlas final {
  public:
    static constexpr int MAX_PIXEL_SIZE = 512;
    static constexpr int MAX_OUTLINE_WIDTH = 16;
    static constexpr int MAX_SIDE = 4096;

    // Throws std::invalid_argument for a null font, a pixel size outside 1..MAX_PIXEL_SIZE or an outline
    // width outside 0..MAX_OUTLINE_WIDTH.
    FontAtlas(std::shared_ptr<const Font> font, int pixelSize, int outlineWidth = 0);

    const std::shared_ptr<const Font>& font() const { return font_; }
    int pixelSize() const { return pixelSize_; }
    int outlineWidth() const { return outlineWidth_; }
    const FontVerticalMetrics& metrics() const { return metrics_; }

    // The glyph that draws a code point (see Font::GlyphFor), added to the atlas if it is new. A glyph
    // that no longer fits in a full atlas keeps its advance but has an empty cell.
    const AtlasGlyph& Glyph(char32_t codePoint);
    // Pen adjustment between two glyphs, in pixels.
    float Kerning(const AtlasGlyph& left, const AtlasGlyph& right) const;

    std::shared_ptr<const Image> image();
    // Null without an outline.
    std::shared_ptr<const Image> outlineImage();

    std::size_t glyphCount() const { return glyphs_.size(); }

  private:
    struct Baked {
        AtlasGlyph glyph;
        GlyphBitmap fill;
        GlyphBitmap outline;
    };

    Baked Bake(int glyph) const;
    void Place(Baked& baked);
    void Store(const Baked& baked);
    void FitImages(int height);

    std::shared_ptr<const Font> font_;
    int pixelSize_;
    int outlineWidth_;
    int padding_;
    FontVerticalMetrics metrics_;
    std::optional<ShelfPacker> packer_;
    Image fill_;
    Image outline_;
    std::shared_ptr<const Image> fillSnapshot_;
    std::shared_ptr<const Image> outlineSnapshot_;
    std::unordered_map<int, AtlasGlyph> glyphs_;
    std::unordered_map<char32_t, int> glyphOfCodePoint_;
};

}  // namespace engine
