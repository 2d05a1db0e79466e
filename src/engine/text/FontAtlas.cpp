/*
 * Bakes a font's glyphs into a white image with coverage as alpha, plus a matching outline image
 * on request. Each glyph is baked, then placed by the packer, then the images are made tall
 * enough, and only then are its pixels stored. The constructor runs these steps over the whole
 * starting set, and Glyph runs them for one newcomer. Storing pixels drops the cached snapshots,
 * which the image getters rebuild when next asked.
 */
#include "engine/text/FontAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/CoverageDilation.h"

namespace engine {
namespace {

// Transparent but still white, so filtering across a glyph's edge changes only the alpha and
// brings in no dark fringe.
constexpr Color32 CLEAR_WHITE{255, 255, 255, 0};
// Empty pixels around every glyph (beyond its outline), so that filtering never picks up a neighbour.
constexpr int GAP = 2;
constexpr int MIN_SIDE = 64;

// What every atlas holds from the start: printable ASCII, Latin-1 (accents, ×, ÷, currency signs), and
// the quotes, dashes, ellipsis and euro sign that UI text uses.
std::vector<char32_t> StartingCodePoints() {
    std::vector<char32_t> codePoints;
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        codePoints.push_back(c);
    }
    // Starts at 0xA0 because 0x7F to 0x9F are control characters with nothing to draw.
    for (char32_t c = 0xA0; c <= 0xFF; ++c) {
        codePoints.push_back(c);
    }
    for (const char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2026',
                             U'\u20AC', U'\uFFFD'}) {
        codePoints.push_back(c);
    }
    return codePoints;
}

// 100 gives 128 and 128 stays 128; zero and negative values give 1.
int PowerOfTwoAtLeast(int value) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, 1))));
}

}  // namespace

FontAtlas::FontAtlas(std::shared_ptr<const Font> font, int pixelSize, int outlineWidth)
    : font_(std::move(font)),
      pixelSize_(pixelSize),
      outlineWidth_(outlineWidth),
      padding_(outlineWidth + GAP) {
    // Must come before the range check, whose message asks the font for its name.
    if (font_ == nullptr) {
        throw std::invalid_argument("FontAtlas: no font");
    }
    if (pixelSize < 1 || pixelSize > MAX_PIXEL_SIZE || outlineWidth < 0 || outlineWidth > MAX_OUTLINE_WIDTH) {
        throw std::invalid_argument("FontAtlas: cannot bake " + font_->name() + " at " +
                                    std::to_string(pixelSize) + " pixels with an outline of " +
                                    std::to_string(outlineWidth));
    }
    metrics_ = font_->VerticalMetrics(static_cast<float>(pixelSize));

    std::vector<Baked> starting;
    std::set<int> seen;
    for (const char32_t codePoint : StartingCodePoints()) {
        const int glyph = font_->GlyphFor(codePoint);
        glyphOfCodePoint_[codePoint] = glyph;
        // Several code points can share a glyph, as those the font lacks share its fallback, so
        // each glyph is baked and packed once.
        if (seen.insert(glyph).second) {
            starting.push_back(Bake(glyph));
        }
    }
    // Tallest first packs the shelves tightly; the width is a square's for the total area, with room to grow.
    std::sort(starting.begin(), starting.end(),
              [](const Baked& a, const Baked& b) { return a.glyph.height > b.glyph.height; });
    std::int64_t area = 0;
    int widest = 0;
    for (const Baked& baked : starting) {
        area += static_cast<std::int64_t>(baked.glyph.width) * baked.glyph.height;
        widest = std::max(widest, baked.glyph.width);
    }
    // The factor leaves 30% spare area: 50000 pixels become 65000, whose root rounds up to 255,
    // giving a side of 256.
    const int side =
        PowerOfTwoAtLeast(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.3))));
    // The widest glyph may need more than the square's side. The width is settled here for good;
    // later growth only adds rows.
    packer_.emplace(std::clamp(std::max(side, PowerOfTwoAtLeast(widest)), MIN_SIDE, MAX_SIDE), MAX_SIDE);
    for (Baked& baked : starting) {
        Place(baked);
    }
    // All glyphs are placed before this, so the images are allocated once at the height the whole
    // set needs.
    FitImages(packer_->usedHeight());
    for (const Baked& baked : starting) {
        Store(baked);
    }
}

// The padding holds the outline width plus the gap, so the grown shape fits the same box and both
// bitmaps share one size and index. With an outline of 3 the padding is 5, which leaves 2 clear
// pixels beyond the outline.
FontAtlas::Baked FontAtlas::Bake(int glyph) const {
    Baked baked;
    baked.fill = font_->Rasterize(glyph, pixelSize_, padding_);
    if (outlineWidth_ > 0) {
        baked.outline = DilateCoverage(baked.fill, outlineWidth_);
    }
    baked.glyph = AtlasGlyph{.glyph = glyph,
                             .width = baked.fill.width,
                             .height = baked.fill.height,
                             .left = baked.fill.left,
                             .top = baked.fill.top,
                             .advance = font_->Advance(glyph, static_cast<float>(pixelSize_))};
    return baked;
}

// Writes the cell's corner into the baked glyph, which Store then reads, so it has to run first.
void FontAtlas::Place(Baked& baked) {
    if (baked.glyph.drawn()) {
        if (const auto corner = packer_->Insert(baked.glyph.width, baked.glyph.height)) {
            baked.glyph.x = corner->x;
            baked.glyph.y = corner->y;
        } else {
            // No room left: with a zero size Store copies nothing, although the baked bitmaps
            // still hold their pixels.
            baked.glyph.width = 0;
            baked.glyph.height = 0;
        }
    }
    // Recorded even when nothing is drawn or it did not fit, so later requests find the entry and
    // do not bake it again.
    glyphs_[baked.glyph.glyph] = baked.glyph;
}

// Rows are kept top-down, so a taller image holds the old one unchanged in its upper part.
void FontAtlas::FitImages(int height) {
    // Heights go up in powers of two, so a used height of 300 gives 512 and most new glyphs need
    // no reallocation.
    const int needed = std::max(PowerOfTwoAtLeast(height), MIN_SIDE);
    if (needed <= fill_.height()) {
        return;
    }
    const auto grow = [&](Image& image) {
        Image taller(packer_->width(), needed, CLEAR_WHITE);
        if (!image.empty()) {
            // One block copy is enough because both images have the packer's width and therefore
            // the same row length.
            std::memcpy(taller.mutableBytes().data(), image.bytes().data(), image.bytes().size());
        }
        image = std::move(taller);
    };
    grow(fill_);
    if (outlineWidth_ > 0) {
        grow(outline_);
    }
}

// Needs the corner from Place and images already tall enough from FitImages.
void FontAtlas::Store(const Baked& baked) {
    const AtlasGlyph& glyph = baked.glyph;
    if (!glyph.drawn()) {
        return;
    }
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * glyph.width + x;
            const std::uint8_t fill = baked.fill.coverage[at];
            fill_.Set(glyph.x + x, glyph.y + y, {255, 255, 255, fill});
            if (outlineWidth_ > 0) {
                outline_.Set(glyph.x + x, glyph.y + y, {255, 255, 255, baked.outline.coverage[at]});
            }
        }
    }
    // Only the atlas's own references are dropped; callers holding an older snapshot keep it
    // unchanged.
    fillSnapshot_.reset();
    outlineSnapshot_.reset();
}

// Looks up code point to glyph number, then glyph number to cell, so a new code point whose glyph
// is already present costs no baking. The returned reference stays valid while the atlas lives,
// because adding to an unordered_map does not move its elements.
const AtlasGlyph& FontAtlas::Glyph(char32_t codePoint) {
    auto known = glyphOfCodePoint_.find(codePoint);
    if (known == glyphOfCodePoint_.end()) {
        known = glyphOfCodePoint_.emplace(codePoint, font_->GlyphFor(codePoint)).first;
    }
    if (const auto found = glyphs_.find(known->second); found != glyphs_.end()) {
        return found->second;
    }
    Baked baked = Bake(known->second);
    Place(baked);
    FitImages(packer_->usedHeight());
    Store(baked);
    return glyphs_.at(known->second);
}

float FontAtlas::Kerning(const AtlasGlyph& left, const AtlasGlyph& right) const {
    return font_->Kerning(left.glyph, right.glyph, static_cast<float>(pixelSize_));
}

std::shared_ptr<const Image> FontAtlas::image() {
    // The copy is made once after a change; until the next one, callers share the same pointer.
    if (fillSnapshot_ == nullptr) {
        fillSnapshot_ = std::make_shared<const Image>(fill_);
    }
    return fillSnapshot_;
}

std::shared_ptr<const Image> FontAtlas::outlineImage() {
    if (outlineWidth_ == 0) {
        return nullptr;
    }
    if (outlineSnapshot_ == nullptr) {
        outlineSnapshot_ = std::make_shared<const Image>(outline_);
    }
    return outlineSnapshot_;
}

}  // namespace engine
