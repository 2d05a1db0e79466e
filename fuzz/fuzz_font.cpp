// A TrueType or OpenType font through the engine's loader, then the glyph work text drawing does with it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::FontLoadResult result =
        engine::Font::Load(std::vector<std::uint8_t>(data, data + size), "font");
    if (!result.ok()) {
        return 0;
    }
    const engine::Font& font = *result.font;
    font.VerticalMetrics(16.0f);
    int previous = 0;
    for (const char32_t codePoint : {U'A', U'g', U'0', U' ', U'\u00e9', U'\ufffd'}) {
        const int glyph = font.GlyphFor(codePoint);
        font.Advance(glyph, 16.0f);
        font.Kerning(previous, glyph, 16.0f);
        font.Rasterize(glyph, 16, 1);
        previous = glyph;
    }
    return 0;
}
