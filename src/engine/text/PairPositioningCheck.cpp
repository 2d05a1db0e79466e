/*
 * Follows the offsets of a 'GPOS' table from the lookup list to lookups, subtables, coverage
 * tables and pair data, testing each range before it is read. PairCheck::Run goes through the
 * lookups, Lookup through the subtables of one, and Subtable works out how far coverage reaches
 * before it measures pair sets or class records. Offsets in the table are relative to the
 * structure that holds them, so the methods pass on absolute positions. Layouts that are not read
 * for kerning are passed over without a problem. The check stops at the first problem, which
 * CheckPairPositioning puts behind a common opening.
 */
#include "engine/text/PairPositioningCheck.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>

namespace engine {
namespace {

constexpr std::uint32_t PAIR_ADJUSTMENT = 2;
// The only value formats whose pairs are read: an x advance for the first glyph, nothing for the second.
constexpr std::uint32_t X_ADVANCE = 4;
// A real font has a handful of pair adjustment subtables; these bound the work of checking a hostile one.
constexpr std::size_t MAX_SUBTABLE_REFERENCES = 65536;
constexpr std::size_t MAX_DISTINCT_SUBTABLES = 256;

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Compares with what is left after the position, so that a large count cannot wrap the sum.
    bool Has(std::size_t at, std::size_t count) const {
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // Returns size_t so that products of counts are worked out in that type; two full 16-bit
    // counts times 2 exceed 32 bits.
    std::size_t U16(std::size_t at) const {
        return static_cast<std::size_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

class PairCheck {
  public:
    explicit PairCheck(std::span<const std::uint8_t> gpos) : table_(gpos) {}

    std::string Run() {
        // Ten bytes reach to the end of the lookup list's offset, which stands at byte 8.
        if (!table_.Has(0, 10)) {
            return "is cut off in its header";
        }
        if (table_.U16(0) != 1 || table_.U16(2) != 0) {
            return {};
        }
        const std::size_t list = table_.U16(8);
        if (!table_.Has(list, 2) || !table_.Has(list + 2, 2 * table_.U16(list))) {
            return "is cut off in its lookup list";
        }
        for (std::size_t lookup = 0; lookup < table_.U16(list); ++lookup) {
            // Lookup offsets count from the start of the list, not of the table.
            if (std::string problem = Lookup(list + table_.U16(list + 2 + 2 * lookup)); !problem.empty()) {
                return problem;
            }
        }
        return {};
    }

  private:
    std::string Lookup(std::size_t at) {
        if (!table_.Has(at, 6)) {
            return "has a lookup outside it";
        }
        if (table_.U16(at) != PAIR_ADJUSTMENT) {
            return {};
        }
        const std::size_t subtables = table_.U16(at + 4);
        if (!table_.Has(at + 6, 2 * subtables)) {
            return "has a lookup cut off in its list of subtables";
        }
        // Counted over all lookups and before the loop, because even a repeated reference costs a
        // step.
        references_ += subtables;
        if (references_ > MAX_SUBTABLE_REFERENCES) {
            return "refers to more pair adjustment subtables than a font needs";
        }
        for (std::size_t subtable = 0; subtable < subtables; ++subtable) {
            const std::size_t start = at + table_.U16(at + 6 + 2 * subtable);
            // Several lookups may share a subtable. Its position alone decides the result, so one
            // check is enough.
            if (checked_.contains(start)) {
                continue;
            }
            // Tested before inserting, so 256 different subtables pass and the 257th fails.
            if (checked_.size() == MAX_DISTINCT_SUBTABLES) {
                return "has more pair adjustment subtables than a font needs";
            }
            checked_.insert(start);
            if (std::string problem = Subtable(start); !problem.empty()) {
                return problem;
            }
        }
        return {};
    }

    // The highest index the coverage table can give a glyph, none when it covers no glyph.
    std::optional<std::size_t> CoverageReach(std::size_t at, std::string& problem) const {
        if (!table_.Has(at, 4)) {
            problem = "has a coverage table outside it";
            return std::nullopt;
        }
        const std::size_t count = table_.U16(at + 2);
        switch (table_.U16(at)) {
            // Format 1 lists glyphs one by one and a glyph's index is its place in the list, so 10
            // glyphs reach index 9. The value is also returned when the list is cut off, so the
            // caller must look at the problem first.
            case 1:
                if (!table_.Has(at + 4, 2 * count)) {
                    problem = "has a coverage table cut off";
                }
                return count > 0 ? std::optional(count - 1) : std::nullopt;
            // Format 2 has 6-byte ranges of first glyph, last glyph and the first one's index.
            // Glyphs 20 to 29 starting at index 5 reach 5 + 9 = 14.
            case 2: {
                if (!table_.Has(at + 4, 6 * count)) {
                    problem = "has a coverage table cut off";
                    return std::nullopt;
                }
                std::optional<std::size_t> reach;
                for (std::size_t range = 0; range < count; ++range) {
                    const std::size_t record = at + 4 + 6 * range;
                    const std::size_t first = table_.U16(record);
                    const std::size_t last = table_.U16(record + 2);
                    // A range that runs backwards covers no glyph, and its subtraction would wrap.
                    if (first <= last) {
                        reach = std::max(reach.value_or(0), table_.U16(record + 4) + last - first);
                    }
                }
                return reach;
            }
            default:
                return std::nullopt;
        }
    }

    // Format 1 has its count at byte 4 and 2 bytes for each glyph; format 2 has its count at byte
    // 2 and 6 bytes for each range. Another format has no known length to test and passes.
    bool ClassDefinitionFits(std::size_t at) const {
        if (!table_.Has(at, 2)) {
            return false;
        }
        switch (table_.U16(at)) {
            case 1:
                return table_.Has(at, 6) && table_.Has(at + 6, 2 * table_.U16(at + 4));
            case 2:
                return table_.Has(at, 4) && table_.Has(at + 4, 6 * table_.U16(at + 2));
            default:
                return true;
        }
    }

    std::string Subtable(std::size_t at) {
        if (!table_.Has(at, 4)) {
            return "has a pair adjustment subtable outside it";
        }
        std::string problem;
        const std::optional<std::size_t> reach = CoverageReach(at + table_.U16(at + 2), problem);
        // No reach with an empty problem means that no glyph is covered, so no pair can be found
        // here and the subtable passes.
        if (!problem.empty() || !reach) {
            return problem;
        }
        const std::size_t format = table_.U16(at);
        if (format != 1 && format != 2) {
            return {};
        }
        if (!table_.Has(at, 8)) {
            return "has a pair adjustment subtable cut off";
        }
        // Other value formats would change the size of the records, so the sizes used below hold
        // only for this one.
        if (table_.U16(at + 4) != X_ADVANCE || table_.U16(at + 6) != 0) {
            return {};
        }
        return format == 1 ? PairSets(at, *reach) : ClassPairs(at);
    }

    // Every pair set a covered glyph reaches, the ones past the set count included: their offsets and
    // lengths are read before the count is looked at.
    std::string PairSets(std::size_t at, std::size_t reach) const {
        // The offsets of the pair sets start at byte 10, two bytes each. A reach of 14 needs 15 of
        // them, or 30 bytes.
        if (!table_.Has(at, 10) || !table_.Has(at + 10, 2 * (reach + 1))) {
            return "has a pair adjustment subtable cut off in its pair sets";
        }
        const std::size_t sets = table_.U16(at + 8);
        for (std::size_t index = 0; index <= reach; ++index) {
            const std::size_t set = at + table_.U16(at + 10 + 2 * index);
            // A pair set is a count followed by 4 bytes for each pair. For an index past the set
            // count only the count itself must be readable.
            if (!table_.Has(set, 2) || (index < sets && !table_.Has(set + 2, 4 * table_.U16(set)))) {
                return "has a pair set outside it";
            }
        }
        return {};
    }

    std::string ClassPairs(std::size_t at) const {
        if (!table_.Has(at, 16)) {
            return "has a class pair subtable cut off";
        }
        // The offsets at bytes 8 and 10 lead to the classes of the first and the second glyph.
        if (!ClassDefinitionFits(at + table_.U16(at + 8)) || !ClassDefinitionFits(at + table_.U16(at + 10))) {
            return "has a class definition outside it";
        }
        // The records form a grid of first classes by second classes with a two-byte advance in
        // each cell, so 5 by 8 classes need 80 bytes from byte 16 on.
        if (!table_.Has(at + 16, 2 * table_.U16(at + 12) * table_.U16(at + 14))) {
            return "has class pair records outside it";
        }
        return {};
    }

    Reader table_;
    std::size_t references_ = 0;
    // Absolute positions of the subtables already looked at, shared by all lookups of the table.
    std::set<std::size_t> checked_;
};

}  // namespace

std::string CheckPairPositioning(std::span<const std::uint8_t> gpos) {
    std::string problem = PairCheck(gpos).Run();
    return problem.empty() ? problem : "its kerning ('GPOS' table) " + problem;
}

}  // namespace engine
