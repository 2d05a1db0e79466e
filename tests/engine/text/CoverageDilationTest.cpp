#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/CoverageDilation.h"

namespace engine {
namespace {

// A row of pixels, one bitmap row high, from a string of coverage steps: '#' full, '+' half, '.' empty.
GlyphBitmap Row(const std::string& pattern) {
    GlyphBitmap bitmap{static_cast<int>(pattern.size()), 1, -3, 7, {}};
    for (const char c : pattern) {
        bitmap.coverage.push_back(c == '#' ? 255 : c == '+' ? 128 : 0);
    }
    return bitmap;
}

std::string Pattern(const GlyphBitmap& bitmap) {
    std::string pattern;
    for (const std::uint8_t value : bitmap.coverage) {
        pattern.push_back(value == 255 ? '#' : value == 0 ? '.' : '+');
    }
    return pattern;
}

TEST(CoverageDilationTest, GrowsEachEdgeByTheWidth) {
    const GlyphBitmap grown = DilateCoverage(Row("......####......"), 3);
    EXPECT_EQ(Pattern(grown), "...##########...");
    EXPECT_EQ(grown.left, -3);
    EXPECT_EQ(grown.top, 7);
}

TEST(CoverageDilationTest, KeepsTheSubPixelPlaceOfTheEdge) {
    // A half-covered pixel puts the edge on its centre, so the growth ends half-way through a pixel.
    const GlyphBitmap grown = DilateCoverage(Row("......###+......"), 2);
    EXPECT_EQ(Pattern(grown), "....#######+....");
    EXPECT_NEAR(grown.coverage[11], 128, 2);
}

TEST(CoverageDilationTest, NeverThinsTheShapeAndRejectsNoWidth) {
    const GlyphBitmap shape = Row("..+#+..");
    const GlyphBitmap grown = DilateCoverage(shape, 1);
    for (std::size_t i = 0; i < shape.coverage.size(); ++i) {
        EXPECT_GE(grown.coverage[i], shape.coverage[i]);
    }
    EXPECT_TRUE(DilateCoverage(GlyphBitmap{}, 2).empty());
    EXPECT_THROW(DilateCoverage(shape, 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
