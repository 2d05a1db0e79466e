/*
 * Walks the outlines of a 'glyf' table and reports the first one whose contents do not fit its
 * bytes or whose parts cannot be resolved. CheckGlyphOutlines runs an OutlineCheck in two passes:
 * OwnBytes measures each glyph by itself and notes a composite's parts in parts_, then Nesting
 * follows those parts to bound their depth. The second pass needs the first to be complete, since
 * a glyph may name parts with higher numbers than its own. Problems are passed up as text, and an
 * empty string means none was found.
 */
#include "engine/text/GlyphOutlineCheck.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t GLYPH_HEADER_SIZE = 10;
// Composite glyphs made of composite glyphs are rare and never go this deep in a real font.
constexpr int MAX_COMPOSITE_DEPTH = 8;

// Simple glyph flags.
constexpr std::uint8_t X_SHORT = 0x02;
// For each axis, the short flag means a one-byte coordinate. Without it, the same-or-positive flag
// means that no coordinate is stored, and neither flag means two bytes.
constexpr std::uint8_t Y_SHORT = 0x04;
constexpr std::uint8_t REPEAT = 0x08;
constexpr std::uint8_t X_SAME_OR_POSITIVE = 0x10;
constexpr std::uint8_t Y_SAME_OR_POSITIVE = 0x20;

// Composite glyph flags.
constexpr std::uint32_t ARGS_ARE_WORDS = 0x0001;
constexpr std::uint32_t ARGS_ARE_OFFSETS = 0x0002;
constexpr std::uint32_t HAS_SCALE = 0x0008;
constexpr std::uint32_t MORE_COMPONENTS = 0x0020;
constexpr std::uint32_t HAS_X_AND_Y_SCALE = 0x0040;
constexpr std::uint32_t HAS_TWO_BY_TWO = 0x0080;

// Keeps a reference to the locations and a view of the table, so both must outlive the check.
class OutlineCheck {
  public:
    OutlineCheck(std::span<const std::uint8_t> glyf, const std::vector<std::size_t>& locations)
        : glyf_(glyf),
          locations_(locations),
          parts_(locations.size() - 1),
          height_(locations.size() - 1, UNKNOWN) {}

    std::string Run() {
        for (std::size_t glyph = 0; glyph < parts_.size(); ++glyph) {
            if (std::string problem = OwnBytes(glyph); !problem.empty()) {
                return problem;
            }
        }
        for (std::size_t glyph = 0; glyph < parts_.size(); ++glyph) {
            if (std::string problem = Nesting(glyph, 0); !problem.empty()) {
                return problem;
            }
        }
        return {};
    }

  private:
    // Both marks are negative so that they cannot be mistaken for a measured height, which is 0 or
    // more.
    static constexpr int UNKNOWN = -1;
    static constexpr int IN_PROGRESS = -2;

    static std::uint32_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
    }

    static std::string Problem(std::size_t glyph, const std::string& what) {
        return "the outline of glyph " + std::to_string(glyph) + " " + what;
    }

    // The glyph's points or parts lie inside its bytes; a composite's parts are noted for Nesting.
    std::string OwnBytes(std::size_t glyph) {
        const std::size_t start = locations_[glyph];
        const std::span<const std::uint8_t> bytes = glyf_.subspan(start, locations_[glyph + 1] - start);
        // Two equal locations mark a glyph with nothing to draw, such as a space, which has no
        // header either.
        if (bytes.empty()) {
            return {};
        }
        if (bytes.size() < GLYPH_HEADER_SIZE) {
            return Problem(glyph, "is cut off in its header");
        }
        // The count is signed, and a negative one marks a composite glyph: the bytes FF FF read as
        // -1.
        const auto contours = static_cast<std::int16_t>(U16(bytes, 0));
        if (contours < 0) {
            return ReadParts(glyph, bytes);
        }
        return SimpleFits(bytes, static_cast<std::size_t>(contours))
                   ? std::string()
                   : Problem(glyph, "has more points than its bytes hold");
    }

    static bool SimpleFits(std::span<const std::uint8_t> bytes, std::size_t contours) {
        if (contours == 0) {
            return true;
        }
        // Each contour has a two-byte index of its last point after the header, followed by the
        // two-byte length of the instructions.
        std::size_t at = GLYPH_HEADER_SIZE + contours * 2;
        if (at + 2 > bytes.size()) {
            return false;
        }
        // The last contour's end index is the highest point number, so an index of 11 means 12
        // points.
        const std::size_t points = U16(bytes, at - 2) + 1;
        // This may land past the end. There is at least one point to read, so the test at the top
        // of the loop catches it.
        at += 2 + U16(bytes, at);
        std::size_t coordinates = 0;
        for (std::size_t point = 0; point < points;) {
            if (at >= bytes.size()) {
                return false;
            }
            const std::uint8_t flags = bytes[at++];
            std::size_t times = 1;
            // The byte after a repeated flag says how many further points share it, so a 3 there
            // makes four points in all.
            if (flags & REPEAT) {
                if (at >= bytes.size()) {
                    return false;
                }
                times += bytes[at++];
            }
            // A repeat may run past the last point; with 3 points left, a run of 10 counts as 3,
            // so no coordinates are asked for that do not belong to a point.
            times = std::min(times, points - point);
            const std::size_t x = flags & X_SHORT ? 1 : (flags & X_SAME_OR_POSITIVE ? 0 : 2);
            const std::size_t y = flags & Y_SHORT ? 1 : (flags & Y_SAME_OR_POSITIVE ? 0 : 2);
            coordinates += times * (x + y);
            point += times;
        }
        // All flags come before the coordinates, so what is left after the flags must hold the
        // sum. The subtraction cannot wrap, as the position moved only past bytes that were there.
        return coordinates <= bytes.size() - at;
    }

    std::string ReadParts(std::size_t glyph, std::span<const std::uint8_t> bytes) {
        std::size_t at = GLYPH_HEADER_SIZE;
        // Starting with the flag set makes the first part be read before any real flags are known.
        for (std::uint32_t flags = MORE_COMPONENTS; flags & MORE_COMPONENTS;) {
            if (at + 4 > bytes.size()) {
                return Problem(glyph, "is cut off in its list of parts");
            }
            flags = U16(bytes, at);
            const std::size_t part = U16(bytes, at + 2);
            // A part takes 4 bytes for flags and glyph number, then its arguments, then an
            // optional scale. Word arguments with separate x and y scales make 4 + 4 + 4 = 12
            // bytes.
            at += 4 + (flags & ARGS_ARE_WORDS ? 4 : 2);
            at += flags & HAS_TWO_BY_TWO ? 8 : (flags & HAS_X_AND_Y_SCALE ? 4 : (flags & HAS_SCALE ? 2 : 0));
            if (at > bytes.size()) {
                return Problem(glyph, "is cut off in its list of parts");
            }
            if (!(flags & ARGS_ARE_OFFSETS)) {
                return Problem(glyph, "places a part by matching points, which is not read");
            }
            // Keeps the numbers in parts_ valid as indices, which Nesting uses without a test.
            if (part >= parts_.size()) {
                return Problem(glyph, "is made of glyph " + std::to_string(part) + ", which the font lacks");
            }
            parts_[glyph].push_back(part);
        }
        return {};
    }

    // Each glyph's tree of parts is measured once, so that shared parts cost nothing more.
    std::string Nesting(std::size_t glyph, int depth) {
        // A glyph measured earlier can be reached again deeper down, so its known height is added
        // to the present depth: height 4 at depth 5 makes 9 and fails. The same limit bounds the
        // recursion.
        if (height_[glyph] == IN_PROGRESS || depth + std::max(height_[glyph], 0) > MAX_COMPOSITE_DEPTH) {
            return Problem(glyph, "is made of parts nested too deeply (or of itself)");
        }
        if (height_[glyph] != UNKNOWN) {
            return {};
        }
        // Meeting this mark again further down means the glyph contains itself.
        height_[glyph] = IN_PROGRESS;
        int height = 0;
        for (const std::size_t part : parts_[glyph]) {
            if (std::string problem = Nesting(part, depth + 1); !problem.empty()) {
                return problem;
            }
            height = std::max(height, height_[part] + 1);
        }
        height_[glyph] = height;
        return {};
    }

    std::span<const std::uint8_t> glyf_;
    const std::vector<std::size_t>& locations_;
    std::vector<std::vector<std::size_t>> parts_;
    // How many levels of parts lie below each glyph.
    std::vector<int> height_;
};

}  // namespace

std::string CheckGlyphOutlines(std::span<const std::uint8_t> glyf,
                               const std::vector<std::size_t>& locations) {
    // Fewer than two locations means no glyphs, and the constructor's size() - 1 would wrap for an
    // empty list.
    return locations.size() < 2 ? std::string() : OutlineCheck(glyf, locations).Run();
}

}  // namespace engine
