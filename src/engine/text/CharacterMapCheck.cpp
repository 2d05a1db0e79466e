/*
 * Checks the sizes and offsets in a font's cmap table before a rasteriser relies on them.
 * CheckCharacterMap tests the header and the encoding list, picks one Unicode subtable and has its
 * format checked; other subtables are not looked at. Problems come back as text, an empty string
 * meaning none was found. The number readers do no bounds checks, so each step must prove its
 * range before the next one reads.
 */
#include "engine/text/CharacterMapCheck.h"

#include <bit>
#include <cstddef>
#include <optional>

namespace engine {
namespace {

constexpr std::uint32_t PLATFORM_UNICODE = 0;
constexpr std::uint32_t PLATFORM_MICROSOFT = 3;
constexpr std::uint32_t MICROSOFT_UNICODE_BMP = 1;
constexpr std::uint32_t MICROSOFT_UNICODE_FULL = 10;
constexpr std::size_t HEADER_SIZE = 4;
constexpr std::size_t RECORD_SIZE = 8;

// Reads big-endian numbers: the bytes 1 and 2 give 258. U16 and U32 do not check the range, so
// callers must have covered it with Has or a checked length.
class Table {
  public:
    explicit Table(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Has(std::size_t at, std::size_t count) const {
        // Subtracting after the first test avoids at + count, which could wrap around for large
        // values.
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    std::uint32_t U16(std::size_t at) const {
        return static_cast<std::uint32_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }

  private:
    std::span<const std::uint8_t> bytes_;
};

// Where the subtable the rasteriser picks starts: the last record for Unicode.
std::optional<std::size_t> ChosenSubtable(const Table& table, std::size_t records) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t record = HEADER_SIZE + i * RECORD_SIZE;
        const std::uint32_t platform = table.U16(record);
        const std::uint32_t encoding = table.U16(record + 2);
        if (platform == PLATFORM_UNICODE ||
            (platform == PLATFORM_MICROSOFT &&
             (encoding == MICROSOFT_UNICODE_BMP || encoding == MICROSOFT_UNICODE_FULL))) {
            // The offset is taken as it stands, and CheckSubtable tests it before reading there.
            chosen = table.U32(record + 4);
        }
    }
    return chosen;
}

std::string CheckSegments(const Table& table, std::size_t at, std::size_t length) {
    // The field holds twice the segment count. The caller has made sure of 16 bytes, which covers
    // the fields read up to at + 12.
    const std::size_t segments = table.U16(at + 6) / 2;
    // Each segment has four 2-byte entries, and 16 bytes go to the fixed fields and padding: 3
    // segments need 40 bytes.
    if (segments == 0 || length < 16 + segments * 8) {
        return "its segments are cut off";
    }
    // Twice the largest power of two not above the segment count. For 5 segments the bit width is
    // 3, so this gives 8, and the other two fields must both be 2.
    const std::size_t searchRange = std::size_t{2} << std::bit_width(segments) >> 1;
    if (table.U16(at + 8) != searchRange || table.U16(at + 10) != std::bit_width(segments) - 1 ||
        table.U16(at + 12) != segments * 2 - searchRange) {
        return "its search fields do not match its segment count";
    }
    const std::size_t rangeOffsets = 16 + segments * 6;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        const std::size_t end = table.U16(at + 14 + segment * 2);
        const std::size_t start = table.U16(at + 16 + segments * 2 + segment * 2);
        const std::size_t field = rangeOffsets + segment * 2;
        const std::size_t offset = table.U16(at + field);
        // A nonzero offset counts from its own field. With one segment the field is at 22; offset
        // 2 and characters 65 to 67 end at 22 + 2 + 4 + 2 = 30, so length must be at least 30.
        // Offset 0 uses no glyph id list.
        if (offset != 0 && start <= end && field + offset + (end - start) * 2 + 2 > length) {
            return "a segment's glyph ids lie outside it";
        }
    }
    return {};
}

std::string CheckSubtable(const Table& table, std::size_t at) {
    if (!table.Has(at, 4)) {
        return "its subtable lies outside it";
    }
    const std::uint32_t format = table.U16(at);
    const bool longFormat = format == 12 || format == 13;
    // Formats 12 and 13 keep a 32-bit length at byte 4 and a group count at byte 12, so 16 bytes
    // must be there before either is read.
    if (longFormat && !table.Has(at, 16)) {
        return "its subtable is cut off";
    }
    const std::size_t length = longFormat ? table.U32(at + 4) : table.U16(at + 2);
    if (!table.Has(at, length)) {
        return "its subtable is longer than the table";
    }
    switch (format) {
        case 0:
            return length >= 6 ? std::string() : "its subtable is cut off";
        case 4:
            return length >= 16 ? CheckSegments(table, at, length) : "its subtable is cut off";
        case 6:
            // The length test comes first because the count lies at byte 8. Three glyph ids need
            // 16 bytes.
            return length >= 10 && 10 + table.U16(at + 8) * std::size_t{2} <= length
                       ? std::string()
                       : "its subtable is cut off";
        case 12:
        case 13:
            // The count is widened before multiplying, so with a 64-bit size_t the product cannot
            // wrap. Two groups need 40 bytes.
            return 16 + std::size_t{table.U32(at + 12)} * 12 <= length ? std::string()
                                                                       : "its subtable is cut off";
        default:
            return "its subtable has format " + std::to_string(format) + ", which is not read";
    }
}

}  // namespace

std::string CheckCharacterMap(std::span<const std::uint8_t> cmap) {
    const Table table(cmap);
    if (!table.Has(0, HEADER_SIZE)) {
        return "its character map is cut off";
    }
    const std::size_t records = table.U16(2);
    // Has to pass before ChosenSubtable, which reads the records unchecked. Three records need 24
    // bytes after the header.
    if (!table.Has(HEADER_SIZE, records * RECORD_SIZE)) {
        return "its character map is cut off in its list of encodings";
    }
    const std::optional<std::size_t> chosen = ChosenSubtable(table, records);
    if (!chosen) {
        return "its character map has no Unicode encoding";
    }
    if (std::string problem = CheckSubtable(table, *chosen); !problem.empty()) {
        return "its character map: " + problem;
    }
    return {};
}

}  // namespace engine
