/*
 * Feeds hand-built font tables to the glyph outline check and the character map check, which
 * return an empty string for a good table and a reason for a bad one. The helpers write the
 * smallest valid glyphs and character maps byte by byte, and the tests then alter one length,
 * count or reference. The exact wording of most reasons is compared, so rewording a message means
 * changing it here too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/CharacterMapCheck.h"
#include "engine/text/GlyphOutlineCheck.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fonts store numbers high byte first: 0x1234 becomes 0x12, 0x34. Bits above the low 16 are
// dropped.
void Append16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

// A glyph's header: the contour count (negative for a composite) and an empty bounding box.
Bytes GlyphHeader(int contours) {
    Bytes glyph;
    // The cast turns -1 into 0xFFFF, its 16-bit two's complement form.
    Append16(glyph, static_cast<std::uint16_t>(contours));
    // Two bytes of count and four 16-bit box values make 10.
    glyph.resize(10, 0);
    return glyph;
}

// One contour of `points` points, with one flag byte saying "one byte for x and for y".
Bytes SimpleGlyph(std::uint32_t points) {
    Bytes glyph = GlyphHeader(1);
    // The format stores the index of the contour's last point, so 100 points are written as 99.
    // Zero points would wrap to 0xFFFF.
    Append16(glyph, points - 1);
    Append16(glyph, 0);
    // The flag's repeat bit is clear, so it describes one point. A glyph claiming 100 points
    // therefore runs out of bytes.
    glyph.push_back(0x37);
    glyph.push_back(5);
    glyph.push_back(5);
    return glyph;
}

// A composite made of the one given glyph, placed by an offset of bytes.
Bytes CompositeOf(std::uint32_t part) {
    Bytes glyph = GlyphHeader(-1);
    Append16(glyph, 0x0002);
    Append16(glyph, part);
    glyph.push_back(0);
    glyph.push_back(0);
    return glyph;
}

// Joins the glyphs and records where each ends, so glyph i lies between locations i and i + 1. A
// 17-byte glyph followed by an empty one gives 0, 17, 17.
std::string CheckGlyphs(const std::vector<Bytes>& glyphs) {
    Bytes table;
    std::vector<std::size_t> locations{0};
    for (const Bytes& glyph : glyphs) {
        table.insert(table.end(), glyph.begin(), glyph.end());
        locations.push_back(table.size());
    }
    return CheckGlyphOutlines(table, locations);
}

TEST(GlyphOutlineCheckTest, TakesOutlinesThatFitAndRefusesTheRest) {
    EXPECT_EQ(CheckGlyphs({SimpleGlyph(1), Bytes{}, CompositeOf(0), CompositeOf(1)}), "");
    EXPECT_EQ(CheckGlyphs({SimpleGlyph(100)}), "the outline of glyph 0 has more points than its bytes hold");
    EXPECT_EQ(CheckGlyphs({SimpleGlyph(1), Bytes{0, 1, 0}}),
              "the outline of glyph 1 is cut off in its header");
    EXPECT_EQ(CheckGlyphs({CompositeOf(7)}),
              "the outline of glyph 0 is made of glyph 7, which the font lacks");
    EXPECT_EQ(CheckGlyphs({CompositeOf(0)}),
              "the outline of glyph 0 is made of parts nested too deeply (or of itself)");
    EXPECT_EQ(CheckGlyphs({CompositeOf(1), CompositeOf(0)}),
              "the outline of glyph 0 is made of parts nested too deeply (or of itself)");
    Bytes cutComposite = CompositeOf(0);
    // Of 16 bytes, 13 remain: the header, the part's flags and half of its glyph number.
    cutComposite.resize(13);
    EXPECT_EQ(CheckGlyphs({cutComposite}), "the outline of glyph 0 is cut off in its list of parts");
}

TEST(GlyphOutlineCheckTest, AChainOfPartsNineDeepIsRefusedAndEightIsTaken) {
    // Glyph 0 is simple and each later glyph wraps the one before, so glyph 8 is eight levels
    // above it and glyph 9 is one too many.
    std::vector<Bytes> chain{SimpleGlyph(1)};
    for (std::uint32_t glyph = 1; glyph <= 8; ++glyph) {
        chain.push_back(CompositeOf(glyph - 1));
    }
    EXPECT_EQ(CheckGlyphs(chain), "");
    chain.push_back(CompositeOf(8));
    EXPECT_NE(CheckGlyphs(chain), "");
}

// A character map of one Unicode encoding record whose subtable follows it.
Bytes CharacterMap(const Bytes& subtable) {
    Bytes cmap;
    Append16(cmap, 0);
    Append16(cmap, 1);
    Append16(cmap, 3);
    Append16(cmap, 1);
    // The subtable's offset is 32 bits wide, written as two halves. It is 12: 4 bytes of header
    // and one record of 8.
    Append16(cmap, 0);
    Append16(cmap, 12);
    cmap.insert(cmap.end(), subtable.begin(), subtable.end());
    return cmap;
}

// A format 4 subtable of the one segment every such table ends with; `searchRange` as written in it.
Bytes SegmentSubtable(std::uint32_t searchRange) {
    Bytes subtable;
    // Twelve fields of two bytes give the stated length of 24. The third from the end starts the
    // segment at 0xFFFF, and the delta of 1 wraps that character to glyph 0.
    for (const std::uint32_t field : {4u, 24u, 0u, 2u, searchRange, 0u, 0u, 0xFFFFu, 0u, 0xFFFFu, 1u, 0u}) {
        Append16(subtable, field);
    }
    return subtable;
}

TEST(CharacterMapCheckTest, TakesWhatTheRasteriserReadsAndRefusesTheRest) {
    EXPECT_EQ(CheckCharacterMap(CharacterMap(SegmentSubtable(2))), "");
    EXPECT_EQ(CheckCharacterMap(CharacterMap(SegmentSubtable(64))),
              "its character map: its search fields do not match its segment count");
    Bytes highByte;
    Append16(highByte, 2);
    Append16(highByte, 6);
    Append16(highByte, 0);
    EXPECT_EQ(CheckCharacterMap(CharacterMap(highByte)),
              "its character map: its subtable has format 2, which is not read");
    Bytes cut = CharacterMap(SegmentSubtable(2));
    // The subtable still claims 24 bytes while 20 are left.
    cut.resize(cut.size() - 4);
    EXPECT_EQ(CheckCharacterMap(cut), "its character map: its subtable is longer than the table");
    Bytes records = CharacterMap({});
    // Byte 3 is the low byte of the record count; 200 records would need 1600 bytes.
    records[3] = 200;
    EXPECT_EQ(CheckCharacterMap(records), "its character map is cut off in its list of encodings");
}

}  // namespace
}  // namespace engine
