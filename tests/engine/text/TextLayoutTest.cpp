/*
 * Lays out text in a rectangle and checks the quads that come back, one for each drawn glyph,
 * along with the line count, size and overflow flag. The fixture keeps one cache of atlases per
 * test, so a test can ask that cache for the atlas a layout used and compare images and cells.
 * Most expectations are relative: a placement is compared with the top-left one, and a line's
 * width is measured by laying it out again without wrapping. This keeps the tests from depending
 * on the font's exact metrics. The y axis points up, so later lines have smaller y values.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestFont.h"
#include "engine/text/TextLayout.h"
#include "support/CaseName.h"

namespace engine {
namespace {

using testing::UiTestFont;

const std::string SENTENCE =
    "Stack three equal layers on one plate to bake a candy layer and clear the table";

// gtest builds a new fixture for each test, so atlases are shared between the layouts of one test
// but not between tests.
class TextLayoutTest : public ::testing::Test {
  protected:
    TextLayoutResult Layout(std::string_view text, const Rect& rect, const TextStyle& style) {
        return TextLayout::Layout(atlases, UiTestFont(), text, rect, style);
    }

    FontAtlasCache atlases;
};

// Needs at least one quad; with none the starting values remain and the box is inverted. The upper
// limits start from lowest() because min() of a float is the smallest positive number, which would
// hide negative edges.
Rect Bounds(const std::vector<GlyphQuad>& quads) {
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = std::numeric_limits<float>::lowest();
    float top = right;
    for (const GlyphQuad& quad : quads) {
        left = std::min(left, quad.rect.x);
        bottom = std::min(bottom, quad.rect.y);
        right = std::max(right, quad.rect.xMax());
        top = std::max(top, quad.rect.yMax());
    }
    return {left, bottom, right - left, top - bottom};
}

// Splits at any white space and drops runs of it, so the original spacing cannot be rebuilt from
// the result.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The text of each line, rebuilt from the quads (which spaces do not have) one word at a time.
std::vector<std::string> LinesOf(const TextLayoutResult& result, const std::string& text) {
    // An empty line stays in the result as an empty string.
    std::vector<std::string> lines(static_cast<std::size_t>(result.lineCount));
    std::size_t quad = 0;
    for (const std::string& word : Words(text)) {
        const int line = result.quads.at(quad).line;
        // Steps one quad per byte, so the text must be plain ASCII in which each letter draws one
        // glyph. If quads are missing, at() throws and the test fails without reading past the
        // end.
        for (std::size_t letter = 0; letter < word.size(); ++letter, ++quad) {
            EXPECT_EQ(result.quads.at(quad).line, line) << "\"" << word << "\" is split across lines";
        }
        std::string& into = lines.at(static_cast<std::size_t>(line));
        into += (into.empty() ? "" : " ") + word;
    }
    return lines;
}

struct AlignmentCase {
    std::string name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    // How far the text moves from the top-left placement, as a share of the room left in the rect.
    float across;
    float down;
};

class TextAlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheRect) {
    const Rect rect{10.0f, 20.0f, 300.0f, 120.0f};
    TextStyle style;
    style.fontSize = 24.0f;
    style.wrap = false;
    // The reference is laid out before the alignment is changed, so the style still holds the
    // default left and top placement.
    const TextLayoutResult topLeft = Layout("Bake\nthe cake", rect, style);
    style.horizontal = GetParam().horizontal;
    style.vertical = GetParam().vertical;
    const TextLayoutResult result = Layout("Bake\nthe cake", rect, style);

    ASSERT_EQ(result.quads.size(), topLeft.quads.size());
    // Each line centres or right-aligns on its own.
    const float lineWidths[] = {Layout("Bake", rect, style).size.x, Layout("the cake", rect, style).size.x};
    // The vertical room is that of the whole block, while the horizontal room below is worked out
    // for each line.
    const float roomBelow = rect.height - result.size.y;
    for (std::size_t i = 0; i < result.quads.size(); ++i) {
        const Rect& quad = result.quads[i].rect;
        const Rect& reference = topLeft.quads[i].rect;
        const float roomBeside = rect.width - lineWidths[result.quads[i].line];
        // Both positions are rounded to whole pixels and each can be off by half, so the
        // difference may be off by 1.
        EXPECT_NEAR(quad.x - reference.x, roomBeside * GetParam().across, 1.0f) << i;
        // Moving down lowers y, so the operands are the other way round from the line above.
        EXPECT_NEAR(reference.y - quad.y, roomBelow * GetParam().down, 1.0f) << i;
        EXPECT_EQ(quad.size(), reference.size());
        EXPECT_EQ(quad.x, std::round(quad.x)) << "on whole pixels";
        EXPECT_EQ(quad.y, std::round(quad.y)) << "on whole pixels";
    }
    // The block sits against the edges it is aligned to (the quads carry a few pixels of padding).
    const Rect bounds = Bounds(result.quads);
    if (GetParam().horizontal == HorizontalAlignment::Left) {
        EXPECT_NEAR(bounds.x, rect.x, 4.0f);
    }
    if (GetParam().horizontal == HorizontalAlignment::Right) {
        EXPECT_NEAR(bounds.xMax(), rect.xMax(), 4.0f);
    }
    if (GetParam().vertical == VerticalAlignment::Top) {
        EXPECT_LT(bounds.yMax(), rect.yMax() + 3.0f);
        EXPECT_GT(bounds.yMax(), rect.yMax() - 10.0f);
    }
    if (GetParam().vertical == VerticalAlignment::Bottom) {
        EXPECT_GT(bounds.y, rect.y - 3.0f);
        EXPECT_LT(bounds.y, rect.y + 10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, TextAlignmentTest,
    ::testing::Values(
        AlignmentCase{"left top", HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        AlignmentCase{"centre top", HorizontalAlignment::Center, VerticalAlignment::Top, 0.5f, 0.0f},
        AlignmentCase{"right top", HorizontalAlignment::Right, VerticalAlignment::Top, 1.0f, 0.0f},
        AlignmentCase{"left middle", HorizontalAlignment::Left, VerticalAlignment::Middle, 0.0f, 0.5f},
        AlignmentCase{"centre middle", HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        AlignmentCase{"right middle", HorizontalAlignment::Right, VerticalAlignment::Middle, 1.0f, 0.5f},
        AlignmentCase{"left bottom", HorizontalAlignment::Left, VerticalAlignment::Bottom, 0.0f, 1.0f},
        AlignmentCase{"centre bottom", HorizontalAlignment::Center, VerticalAlignment::Bottom, 0.5f, 1.0f},
        AlignmentCase{"right bottom", HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 1.0f}),
    testing::ByCaseName{});

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const Rect rect{0.0f, 0.0f, 220.0f, 400.0f};
    TextStyle style;
    style.fontSize = 20.0f;
    const TextLayoutResult result = Layout(SENTENCE, rect, style);

    ASSERT_GT(result.lineCount, 2);
    EXPECT_LE(result.size.x, rect.width);
    EXPECT_FALSE(result.overflows);
    const std::vector<std::string> lines = LinesOf(result, SENTENCE);
    // Measures a line's true width: with wrapping on, text that is too long would be broken and
    // report a width that fits.
    TextStyle oneLine = style;
    oneLine.wrap = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(Layout(lines[i], rect, oneLine).size.x, rect.width) << lines[i];
        if (i > 0) {
            // Greedy: the line's first word would not have fitted at the end of the line before.
            const std::string longer = lines[i - 1] + " " + Words(lines[i]).front();
            EXPECT_GT(Layout(longer, rect, oneLine).size.x, rect.width) << longer;
        }
    }
}

// The long word is neither split nor joined to a neighbour. It sticks out of the rectangle, and
// the overflow flag reports that even though the height is sufficient.
TEST_F(TextLayoutTest, AWordLongerThanTheWidthGetsALineOfItsOwn) {
    const std::string text = "a supercalifragilisticexpialidocious cake";
    TextStyle style;
    style.fontSize = 20.0f;
    const TextLayoutResult result = Layout(text, {0.0f, 0.0f, 120.0f, 200.0f}, style);

    EXPECT_EQ(LinesOf(result, text),
              (std::vector<std::string>{"a", "supercalifragilisticexpialidocious", "cake"}));
    EXPECT_GT(result.size.x, 120.0f);
    EXPECT_TRUE(result.overflows);
}

// The same sentence wraps in the test above, so the single line here comes from the style and not
// from the text.
TEST_F(TextLayoutTest, NoWrapKeepsOneLinePerParagraphAndRunsOver) {
    TextStyle style;
    style.fontSize = 20.0f;
    style.wrap = false;
    const TextLayoutResult result = Layout(SENTENCE, {0.0f, 0.0f, 120.0f, 200.0f}, style);
    EXPECT_EQ(result.lineCount, 1);
    EXPECT_GT(result.size.x, 120.0f);
    EXPECT_TRUE(result.overflows);
}

// Lists the line number of each drawn glyph. Spaces and newlines have no quads, so a line without
// glyphs shows up as a gap in the numbers and in the line count.
struct NewlineCase {
    std::string name;
    std::string text;
    std::vector<int> linesOfQuads;
    int lineCount;
};

class TextNewlineTest : public TextLayoutTest, public ::testing::WithParamInterface<NewlineCase> {};

TEST_P(TextNewlineTest, BreaksLinesAtNewlines) {
    TextStyle style;
    style.fontSize = 20.0f;
    const TextLayoutResult result = Layout(GetParam().text, {0.0f, 0.0f, 400.0f, 400.0f}, style);
    std::vector<int> lines;
    for (const GlyphQuad& quad : result.quads) {
        lines.push_back(quad.line);
    }
    EXPECT_EQ(lines, GetParam().linesOfQuads);
    EXPECT_EQ(result.lineCount, GetParam().lineCount);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextNewlineTest,
                         ::testing::Values(NewlineCase{"unix", "ab\ncd", {0, 0, 1, 1}, 2},
                                           NewlineCase{"windows", "ab\r\ncd", {0, 0, 1, 1}, 2},
                                           NewlineCase{"old mac", "ab\rcd", {0, 0, 1, 1}, 2},
                                           NewlineCase{"empty line", "a\n\nb", {0, 2}, 3},
                                           NewlineCase{"trailing newline", "a\n", {0}, 2},
                                           NewlineCase{"only spaces", "   ", {}, 1},
                                           NewlineCase{"empty", "", {}, 0}),
                         testing::ByCaseName{});

TEST_F(TextLayoutTest, LineSpacingSetsTheDistanceBetweenBaselines) {
    TextStyle style;
    style.fontSize = 20.0f;
    const float lineHeight = UiTestFont()->VerticalMetrics(20.0f).lineHeight();
    for (const float spacing : {1.0f, 1.5f}) {
        style.lineSpacing = spacing;
        const TextLayoutResult result = Layout("x\nx", {0.0f, 0.0f, 200.0f, 200.0f}, style);
        ASSERT_EQ(result.quads.size(), 2u);
        // Both lines draw the same glyph, so the distance between the quads' lower edges equals
        // the distance between the baselines.
        EXPECT_NEAR(result.quads[0].rect.y - result.quads[1].rect.y, lineHeight * spacing, 1.0f);
        // The height is one step between baselines plus a last line without its gap. With a line
        // height of 24, a gap of 2 and a spacing of 1.5, that is 36 + 22 = 58.
        EXPECT_NEAR(result.size.y,
                    lineHeight * spacing + (lineHeight - UiTestFont()->VerticalMetrics(20.0f).lineGap),
                    0.01f);
    }
}

TEST_F(TextLayoutTest, BestFitShrinksALongTextToTheLargestSizeThatFits) {
    const Rect rect{0.0f, 0.0f, 200.0f, 60.0f};
    TextStyle style;
    style.bestFit = true;
    style.minSize = 8.0f;
    style.maxSize = 40.0f;
    const TextLayoutResult fitted = Layout(SENTENCE, rect, style);
    EXPECT_LT(fitted.fontSize, 20.0f);
    EXPECT_GE(fitted.fontSize, 8.0f);
    EXPECT_FALSE(fitted.overflows);
    EXPECT_LE(fitted.size.x, rect.width);
    EXPECT_LE(fitted.size.y, rect.height);

    TextStyle fixed;
    // Laying the text out one size larger shows that the fitted size is the largest, and not just
    // one that fits.
    fixed.fontSize = fitted.fontSize + 1.0f;
    EXPECT_TRUE(Layout(SENTENCE, rect, fixed).overflows) << "one size up does not fit";

    EXPECT_EQ(Layout("OK", rect, style).fontSize, 40.0f) << "short text keeps the largest size";
    // The smallest size allowed is now above the size that fitted before, so the layout stops at
    // 30 and reports the overflow instead of shrinking further.
    style.minSize = 30.0f;
    const TextLayoutResult squeezed = Layout(SENTENCE, rect, style);
    EXPECT_EQ(squeezed.fontSize, 30.0f);
    EXPECT_TRUE(squeezed.overflows);
}

TEST_F(TextLayoutTest, DecodesAccentsAndReplacesInvalidBytes) {
    TextStyle style;
    style.fontSize = 20.0f;
    // The literal is split because a hex escape takes in as many hex digits as follow: the "2" and
    // the "B" would otherwise become part of the escapes. C3 A9 and C3 97 are the UTF-8 forms of
    // two characters, and FF cannot occur in UTF-8, so it becomes one replacement character.
    const TextLayoutResult result = Layout(
        "Caf\xC3\xA9 \xC3\x97"
        "2 A\xFF"
        "B",
        {0.0f, 0.0f, 400.0f, 100.0f}, style);
    std::u32string drawn;
    for (const GlyphQuad& quad : result.quads) {
        drawn.push_back(quad.codePoint);
    }
    // The space between the words has no quad and so is absent here.
    EXPECT_EQ(drawn, U"Caf\u00E9\u00D72A\uFFFDB");
    // The cache returns the atlas the layout used, and no glyph has been added since, so the image
    // pointer is the same.
    EXPECT_EQ(result.image, atlases.Get(UiTestFont(), 20).image());
}

TEST_F(TextLayoutTest, QuadsPointAtTheirGlyphsInTheAtlas) {
    TextStyle style;
    style.fontSize = 30.0f;
    const TextLayoutResult result = Layout("A", {0.0f, 0.0f, 100.0f, 100.0f}, style);
    ASSERT_EQ(result.quads.size(), 1u);
    const GlyphQuad& quad = result.quads[0];
    const Image& image = *result.image;
    const AtlasGlyph cell = atlases.Get(UiTestFont(), 30).Glyph(U'A');
    EXPECT_FLOAT_EQ(quad.uv.x * image.width(), static_cast<float>(cell.x));
    // Texture coordinates run upwards while image rows count from the top, so the cell's first row
    // corresponds to the top edge of the uv rectangle. A cell at row 0 has a yMax of 1.
    EXPECT_FLOAT_EQ((1.0f - quad.uv.yMax()) * image.height(), static_cast<float>(cell.y));
    // At one pixel per unit the quad is as large as its cell, so a glyph is drawn without scaling.
    EXPECT_FLOAT_EQ(quad.uv.width * image.width(), quad.rect.width);
    EXPECT_FLOAT_EQ(quad.uv.height * image.height(), quad.rect.height);
}

TEST_F(TextLayoutTest, HighDensityBakesAtScreenSizeAndSnapsToScreenPixels) {
    TextStyle style;
    style.fontSize = 15.0f;
    style.outlineWidth = 1.0f;
    // The corner is off the pixel grid on purpose; whole numbers would pass the rounding checks
    // without any snapping.
    const Rect rect{3.3f, 7.1f, 300.0f, 100.0f};
    const TextLayoutResult single = Layout("Torte", rect, style);
    style.pixelsPerUnit = 2.0f;
    const TextLayoutResult dense = Layout("Torte", rect, style);

    // The reported size stays in layout units, whatever the density.
    EXPECT_EQ(dense.fontSize, 15.0f);
    // At two pixels per unit, size 15 is baked at 30 and the outline of 1 becomes 2. Asking for
    // other values would give a different atlas, and the image comparisons below would fail.
    FontAtlas& baked = atlases.Get(UiTestFont(), 30, 2);
    EXPECT_EQ(dense.image, baked.image());
    EXPECT_EQ(dense.outlineImage, baked.outlineImage());
    ASSERT_NE(dense.outlineImage, nullptr);
    EXPECT_EQ(dense.outlineImage->height(), dense.image->height());
    ASSERT_EQ(dense.quads.size(), single.quads.size());
    EXPECT_NEAR(dense.size.x, single.size.x, 1.0f);
    for (std::size_t i = 0; i < dense.quads.size(); ++i) {
        const Rect& quad = dense.quads[i].rect;
        // A screen pixel is half a unit here, so positions may fall on halves: 3.5 becomes 7, a
        // whole number, while 3.3 becomes 6.6 and fails.
        EXPECT_EQ(quad.x * 2.0f, std::round(quad.x * 2.0f));
        EXPECT_EQ(quad.y * 2.0f, std::round(quad.y * 2.0f));
        // The padding around glyphs differs with the density; their middles stay put.
        EXPECT_NEAR(quad.x + quad.width / 2.0f, single.quads[i].rect.x + single.quads[i].rect.width / 2.0f,
                    1.0f);
    }
}

TEST_F(TextLayoutTest, RejectsStylesThatCannotBeSet) {
    const Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
    TextStyle style;
    style.fontSize = 0.0f;
    EXPECT_THROW(Layout("x", rect, style), std::invalid_argument);
    // Comparisons with NaN are false, so a test for sizes of zero or less does not catch it by
    // itself.
    style.fontSize = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(Layout("x", rect, style), std::invalid_argument);
    // Starts again from the defaults, so that the reversed size range is the one thing wrong with
    // the style.
    style = {};
    style.bestFit = true;
    style.minSize = 30.0f;
    style.maxSize = 20.0f;
    EXPECT_THROW(Layout("x", rect, style), std::invalid_argument);
    // Calls the layout directly because the fixture's helper passes the test font and could not
    // pass a null one.
    EXPECT_THROW(TextLayout::Layout(atlases, nullptr, "x", rect, {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
