/*
 * Decides from the bytes alone whether a font file is sound enough to hand to the rasteriser, and
 * at which offset its table directory starts. LocateFontTables gives the bytes to a TableCheck,
 * whose Run finds the directory, fills tables_ from it and then checks the tables one after
 * another, leaving the character map, pair positioning and outlines to their own checkers. The
 * number readers of FontFile do no bounds check, so a Has or a table length test has to come
 * before them. The first problem found travels up as a non-empty string and ends the check.
 */
#include "engine/text/FontTables.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/text/CharacterMapCheck.h"
#include "engine/text/GlyphOutlineCheck.h"
#include "engine/text/PairPositioningCheck.h"

namespace engine {
namespace {

// Packs four characters with the first in the highest byte, the way U32 reads them from the file,
// so "head" becomes 0x68656164. The array of five counts the closing null, so a name of another
// length does not compile.
constexpr std::uint32_t Tag(const char (&name)[5]) {
    return (static_cast<std::uint32_t>(name[0]) << 24) | (static_cast<std::uint32_t>(name[1]) << 16) |
           (static_cast<std::uint32_t>(name[2]) << 8) | static_cast<std::uint32_t>(name[3]);
}

constexpr std::uint32_t TRUETYPE_VERSION = 0x00010000;
constexpr std::size_t OFFSET_TABLE_SIZE = 12;
// A record holds the tag at byte 0, the table's offset at byte 8 and its length at byte 12.
constexpr std::size_t TABLE_RECORD_SIZE = 16;
constexpr std::uint32_t MIN_UNITS_PER_EM = 16;
constexpr std::uint32_t MAX_UNITS_PER_EM = 16384;

// Offsets count from the start of the file, for a font inside a collection too, and not from that
// font's directory.
struct TableSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

class FontFile {
  public:
    explicit FontFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Subtracts instead of adding, because at + count could wrap round and look small. With 100
    // bytes, 8 bytes at 96 fail since only 4 are left; an empty range at 100 passes.
    bool Has(std::size_t at, std::size_t count) const {
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // Reads big-endian, so the bytes 01 02 give 258. The caller must have made sure that both
    // bytes exist.
    std::uint32_t U16(std::size_t at) const {
        return static_cast<std::uint32_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    std::span<const std::uint8_t> Span(std::size_t at, std::size_t count) const {
        return bytes_.subspan(at, count);
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

// Walks from the highest byte down to undo Tag. The bytes are copied as they are, so a garbled
// directory can put unprintable characters into the message.
std::string TagName(std::uint32_t tag) {
    std::string name = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        name.push_back(static_cast<char>((tag >> shift) & 0xFF));
    }
    return name + "' table";
}

class TableCheck {
  public:
    explicit TableCheck(std::span<const std::uint8_t> bytes) : file_(bytes) {}

    FontTablesLocation Run() {
        if (!file_.Has(0, OFFSET_TABLE_SIZE)) {
            return Fail("too short to be a font");
        }
        std::size_t offset = 0;
        if (file_.U32(0) == Tag("ttcf")) {
            // A collection keeps its number of fonts at byte 8 and the offset of its first font at
            // byte 12, which is why 16 bytes are needed here and not just 12.
            if (!file_.Has(0, 16) || file_.U32(8) == 0) {
                return Fail("a font collection without fonts");
            }
            offset = file_.U32(12);
        }
        // Repeats the first test for a plain font, but a collection's offset comes from the file
        // and can point anywhere.
        if (!file_.Has(offset, OFFSET_TABLE_SIZE)) {
            return Fail("cut off before its table directory");
        }
        const std::uint32_t version = file_.U32(offset);
        if (version != TRUETYPE_VERSION && version != Tag("true") && version != Tag("OTTO")) {
            return Fail("not a TrueType or OpenType font");
        }
        // Must run before CheckTables, which finds tables only through the map filled here.
        if (std::string error = ReadDirectory(offset); !error.empty()) {
            return Fail(error);
        }
        if (std::string error = CheckTables(); !error.empty()) {
            return Fail(error);
        }
        return {offset, {}};
    }

  private:
    static FontTablesLocation Fail(std::string reason) { return {0, std::move(reason)}; }

    std::string ReadDirectory(std::size_t offset) {
        const std::size_t count = file_.U16(offset + 4);
        // The count has 16 bits, so the product stays below 1 MiB and cannot overflow.
        if (!file_.Has(offset + OFFSET_TABLE_SIZE, count * TABLE_RECORD_SIZE)) {
            return "cut off in its table directory";
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t record = offset + OFFSET_TABLE_SIZE + i * TABLE_RECORD_SIZE;
            const std::uint32_t tag = file_.U32(record);
            const TableSpan table{file_.U32(record + 8), file_.U32(record + 12)};
            // Every table is tested, the ones this check never looks into included. Later steps
            // rely on it: a position within a table's length is then also within the file.
            if (!file_.Has(table.offset, table.length)) {
                return "cut off: the " + TagName(tag) + " lies past the end of the file";
            }
            tables_[tag] = table;
        }
        return {};
    }

    std::optional<TableSpan> Find(std::uint32_t tag) const {
        const auto found = tables_.find(tag);
        return found == tables_.end() ? std::nullopt : std::optional(found->second);
    }

    std::string CheckTables() const {
        // These are needed whatever kind of outlines the font has. The loop also lets the lookups
        // below be dereferenced without another test.
        for (const std::uint32_t tag : {Tag("cmap"), Tag("head"), Tag("hhea"), Tag("hmtx"), Tag("maxp")}) {
            if (!Find(tag)) {
                return "the " + TagName(tag) + " is missing";
            }
        }
        const TableSpan head = *Find(Tag("head"));
        const TableSpan maxp = *Find(Tag("maxp"));
        const TableSpan hhea = *Find(Tag("hhea"));
        // Covers the header fields read below: the furthest are two bytes each at 50 in 'head', 4
        // in 'maxp' and 34 in 'hhea'.
        if (head.length < 54 || maxp.length < 6 || hhea.length < 36) {
            return "its header tables are too short";
        }
        const std::uint32_t unitsPerEm = file_.U16(head.offset + 18);
        if (unitsPerEm < MIN_UNITS_PER_EM || unitsPerEm > MAX_UNITS_PER_EM) {
            return "its em square of " + std::to_string(unitsPerEm) + " units is not valid";
        }
        const std::size_t glyphCount = file_.U16(maxp.offset + 4);
        const std::size_t metricCount = file_.U16(hhea.offset + 34);
        // The first metricCount glyphs take 4 bytes each and the remaining ones 2, so 100 glyphs
        // with 40 full metrics need 160 + 120 = 280 bytes. Testing metricCount > glyphCount first
        // keeps the subtraction from wrapping.
        if (glyphCount == 0 || metricCount == 0 || metricCount > glyphCount ||
            Find(Tag("hmtx"))->length < metricCount * 4 + (glyphCount - metricCount) * 2) {
            return "its glyph metrics are missing or cut off";
        }
        const TableSpan cmap = *Find(Tag("cmap"));
        if (std::string problem = CheckCharacterMap(file_.Span(cmap.offset, cmap.length)); !problem.empty()) {
            return problem;
        }
        // Kerning is optional: a font without 'kern' or 'GPOS' passes, but one that has them must
        // have them whole.
        if (const std::optional<TableSpan> kern = Find(Tag("kern")); kern && !KerningPairsFit(*kern)) {
            return "its kerning ('kern' table) is cut off";
        }
        if (const std::optional<TableSpan> gpos = Find(Tag("GPOS"))) {
            if (std::string problem = CheckPairPositioning(file_.Span(gpos->offset, gpos->length));
                !problem.empty()) {
                return problem;
            }
        }
        // The rasteriser takes TrueType outlines over CFF ones when a font has both.
        if (Find(Tag("glyf"))) {
            // The field at byte 50 of 'head' says whether the glyph index has short or long
            // entries.
            return Find(Tag("loca")) ? CheckGlyphLocations(file_.U16(head.offset + 50), glyphCount)
                                     : "its glyph outlines have no index";
        }
        // The rasteriser's reader of CFF outlines trusts their offsets far past the table's end.
        return Find(Tag("CFF ")) ? "its outlines are CFF ones, which are not read: give a TrueType font"
                                 : "it has no glyph outlines";
    }

    // The rasteriser reads the pairs of the first subtable when it has the one format it knows.
    bool KerningPairsFit(const TableSpan& kern) const {
        if (kern.length < 12) {
            return false;
        }
        // A table without subtables, or whose first one has another format, passes unmeasured.
        // Otherwise the pairs start at byte 18 with 6 bytes each, so 100 pairs need 618 bytes.
        const bool read = file_.U16(kern.offset + 2) >= 1 && file_.U16(kern.offset + 8) == 1;
        return !read || 18 + std::size_t{6} * file_.U16(kern.offset + 10) <= kern.length;
    }

    // Every glyph's outline must start and end inside the outline table, in order.
    std::string CheckGlyphLocations(std::uint32_t format, std::size_t glyphCount) const {
        const TableSpan loca = *Find(Tag("loca"));
        const TableSpan glyf = *Find(Tag("glyf"));
        const std::size_t entrySize = format == 0 ? 2 : 4;
        // There is one entry more than there are glyphs, because a glyph's end is the next glyph's
        // start.
        if (format > 1 || loca.length < (glyphCount + 1) * entrySize) {
            return "its glyph index is cut off";
        }
        std::vector<std::size_t> locations;
        locations.reserve(glyphCount + 1);
        for (std::size_t i = 0; i <= glyphCount; ++i) {
            const std::size_t at = loca.offset + i * entrySize;
            // Short entries hold half the offset, so a stored 150 means byte 300.
            const std::size_t location = format == 0 ? file_.U16(at) * std::size_t{2} : file_.U32(at);
            // An offset equal to the one before is allowed and means a glyph without an outline.
            // CheckGlyphOutlines subtracts neighbouring offsets, so they must never go down.
            if (location < (locations.empty() ? 0 : locations.back()) || location > glyf.length) {
                return "its glyph index points outside the outlines";
            }
            locations.push_back(location);
        }
        return CheckGlyphOutlines(file_.Span(glyf.offset, glyf.length), locations);
    }

    FontFile file_;
    std::map<std::uint32_t, TableSpan> tables_;
};

}  // namespace

FontTablesLocation LocateFontTables(std::span<const std::uint8_t> bytes) {
    return TableCheck(bytes).Run();
}

}  // namespace engine
