/*
 * Turns font bytes into a Font backed by stb_truetype and answers glyph, metric and drawing
 * queries from it. Load and LoadFile both end in Parse, which gives back either a font or an error
 * text prefixed with its source. After that the face is only read: sizes become a factor through
 * Scale, and glyph numbers pass through Known before stb_truetype uses them.
 */
#include "engine/text/Font.h"

#include <stdexcept>
#include <system_error>

#include "engine/base/Utf8.h"
#include "engine/store/PosixFileOps.h"
#include "engine/text/FontTables.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

void CheckRasterSize(int pixelSize, int padding) {
    if (pixelSize < 1 || pixelSize > Font::MAX_PIXEL_SIZE || padding < 0) {
        throw std::invalid_argument("Font: cannot draw glyphs at " + std::to_string(pixelSize) +
                                    " pixels with a padding of " + std::to_string(padding));
    }
}

}  // namespace

// stb_truetype's info keeps a raw pointer into the bytes, so the two live and die together and the
// bytes must not be resized after parsing.
struct Font::Face {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

Font::Font(std::unique_ptr<Face> face, std::string name) : face_(std::move(face)), name_(std::move(name)) {}

// Defined here because destroying the unique_ptr needs the complete Face, which the header only
// declares.
Font::~Font() = default;

FontLoadResult Font::Load(std::vector<std::uint8_t> bytes, std::string name) {
    // Copied first, since the name itself is moved away in the same call that needs the source.
    const std::string source = name;
    return Parse(std::move(bytes), std::move(name), source);
}

FontLoadResult Font::Parse(std::vector<std::uint8_t> bytes, std::string name, const std::string& source) {
    const FontTablesLocation location = LocateFontTables(bytes);
    if (!location.error.empty()) {
        return {nullptr, source + ": " + location.error};
    }
    auto face = std::make_unique<Face>();
    // The bytes must reach their final place before stbtt_InitFont, which records their address.
    face->bytes = std::move(bytes);
    if (stbtt_InitFont(&face->info, face->bytes.data(), static_cast<int>(location.offset)) == 0) {
        return {nullptr, source + ": the font's tables cannot be read"};
    }
    // The constructor is private, so make_shared cannot reach it.
    return {std::shared_ptr<const Font>(new Font(std::move(face), std::move(name))), {}};
}

FontLoadResult Font::LoadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The limit is tested before reading, so an oversized file is refused without being loaded
    // into memory. When file_size fails it returns the largest possible value, hence the error is
    // tested first.
    if (!error && size > MAX_FILE_BYTES) {
        return {nullptr, file.string() + ": " + std::to_string(size) + " bytes is too large for a font"};
    }
    std::string contents;
    if (!error) {
        error = PosixFileOps().ReadAll(file, contents);
    }
    // The error may come from the size query or from the read; both are reported alike.
    if (error) {
        return {nullptr, file.string() + ": cannot read the font (" + error.message() + ")"};
    }
    return Parse({contents.begin(), contents.end()}, file.stem().string(), file.string());
}

bool Font::HasGlyph(char32_t codePoint) const {
    return Known(stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint))) != 0;
}

int Font::GlyphFor(char32_t codePoint) const {
    const int glyph = Known(stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)));
    return glyph != 0 ? glyph
                      : Known(stbtt_FindGlyphIndex(&face_->info, static_cast<int>(REPLACEMENT_CHARACTER)));
}

// With 100 glyphs, 99 stays as it is, while 100 and -1 become 0.
int Font::Known(int glyph) const {
    return glyph > 0 && glyph < face_->info.numGlyphs ? glyph : 0;
}

// Pixels per font unit: with 1000 units to the em, size 32 gives 0.032.
float Font::Scale(float pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
}

FontVerticalMetrics Font::VerticalMetrics(float pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
    const float scale = Scale(pixelSize);
    return {ascent * scale, descent * scale, lineGap * scale};
}

float Font::Advance(int glyph, float pixelSize) const {
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, Known(glyph), &advance, &leftBearing);
    return advance * Scale(pixelSize);
}

float Font::Kerning(int left, int right, float pixelSize) const {
    return stbtt_GetGlyphKernAdvance(&face_->info, Known(left), Known(right)) * Scale(pixelSize);
}

// The box has y pointing down from the baseline, so y0 is negative for ink above it. A box from
// (1, -20) to (13, 0) with padding 3 gives a bitmap 18 wide and 26 high, with left -2 and top 23.
GlyphBitmap Font::Rasterize(int glyph, int pixelSize, int padding) const {
    CheckRasterSize(pixelSize, padding);
    const float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, Known(glyph), scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    GlyphBitmap bitmap{x1 - x0 + 2 * padding, y1 - y0 + 2 * padding, x0 - padding, padding - y0, {}};
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                           0);
    // Drawing starts `padding` rows down and `padding` columns in, with the full bitmap width as
    // the row stride, so the margin keeps its zeros. For width 18 and padding 3 that is byte 57.
    unsigned char* inside =
        bitmap.coverage.data() + static_cast<std::size_t>(padding) * bitmap.width + padding;
    stbtt_MakeGlyphBitmap(&face_->info, inside, x1 - x0, y1 - y0, bitmap.width, scale, scale, Known(glyph));
    return bitmap;
}

}  // namespace engine
