/*
 * Covers finding font files, loading them and reading glyphs and metrics from them. The finder
 * returns a path or an error, and the loader returns a font or an error, so missing files and
 * damaged bytes are expected to come back as text and not as exceptions. Damaged fonts are made by
 * cutting or overwriting the bytes of the real UI font, or are read from stored fuzzer inputs. The
 * last tests query the shared test font for characters, sizes, kerning and bitmaps.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestFont.h"
#include "engine/text/Font.h"
#include "engine/text/FontFinder.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::UiTestFont;

// Reads the file afresh on each call, so a test case can cut or overwrite its bytes without
// touching another's.
std::vector<std::uint8_t> UiFontBytes() {
    const FontFileResult found = FontFinder::FindUiFont(FontWeight::Regular, TORTE_DATA_DIR);
    std::ifstream in(found.file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontFinderTest, FindsEveryWeightOfTheUiFontOnThisMachine) {
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold}) {
        const FontFileResult found = FontFinder::FindUiFont(weight, TORTE_DATA_DIR);
        ASSERT_TRUE(found.ok()) << found.error;
        EXPECT_EQ(found.file.filename(), FontFinder::UiFontFileName(weight));
        const FontLoadResult loaded = Font::LoadFile(found.file);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        // A font loaded from a file takes its name from the file name without the extension.
        EXPECT_EQ(loaded.font->name(), found.file.stem().string());
    }
}

TEST(FontFinderTest, SearchesSubfoldersInOrder) {
    const TempFolder first;
    const TempFolder second;
    std::filesystem::create_directories(second / "truetype" / "cake");
    second.Write("truetype/cake/Icing.ttf", "x");
    // Begins with the wanted name but is a different file, so a search by prefix would be caught
    // out if it met this one first.
    second.Write("Icing.ttf.bak", "x");
    const std::vector<std::filesystem::path> folders{first.path(), second.path()};
    EXPECT_EQ(FontFinder::Find("Icing.ttf", folders).file, second / "truetype/cake/Icing.ttf");

    // The same name now exists in both folders, and the earlier folder in the list must win.
    first.Write("Icing.ttf", "x");
    EXPECT_EQ(FontFinder::Find("Icing.ttf", folders).file, first / "Icing.ttf");
}

TEST(FontFinderTest, MissingFontNamesTheFileAndTheFolders) {
    const TempFolder folder;
    // The second folder does not exist. The search has to get past it and still list it in the
    // error, so that the reader sees where the font was looked for.
    const std::vector<std::filesystem::path> folders{folder.path(), folder / "absent"};
    const FontFileResult found = FontFinder::Find("Frosting-Bold.ttf", folders);
    EXPECT_FALSE(found.ok());
    EXPECT_NE(found.error.find("Frosting-Bold.ttf"), std::string::npos) << found.error;
    EXPECT_NE(found.error.find((folder / "absent").string()), std::string::npos) << found.error;

    const FontLoadResult loaded = Font::LoadFile(folder / "Frosting-Bold.ttf");
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("Frosting-Bold.ttf"), std::string::npos) << loaded.error;
}

// The corpus lies beside the data folder. A file that cannot be opened reads as no bytes, which
// the loader refuses as too short, so the test then fails on its reason and does not pass by
// accident.
std::vector<std::uint8_t> FuzzFinding(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::path(TORTE_DATA_DIR).parent_path() / "fuzz" / "corpus" / "fuzz_font" / name;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Holds a function that makes the bytes and not the bytes themselves, so the font files are read
// when the test runs and not when gtest registers the cases. The lambdas must capture nothing to
// convert to this pointer type.
struct BadFontCase {
    std::string name;
    std::vector<std::uint8_t> (*bytes)();
    std::string reason;
};

class FontBadBytesTest : public ::testing::TestWithParam<BadFontCase> {};

TEST_P(FontBadBytesTest, FailsWithAReason) {
    const FontLoadResult loaded = Font::Load(GetParam().bytes(), "broken");
    EXPECT_FALSE(loaded.ok());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // error begins with the name given to Load.
    EXPECT_EQ(loaded.error.rfind("broken: ", 0), 0u) << loaded.error;
    EXPECT_NE(loaded.error.find(GetParam().reason), std::string::npos) << loaded.error;
}

// Each reason is a part of the message, chosen to show which check refused the bytes, since a
// failure for another cause would not prove that check. The names contain spaces, which gtest does
// not allow in test names, hence the name generator at the end.
INSTANTIATE_TEST_SUITE_P(
    Bytes, FontBadBytesTest,
    ::testing::Values(BadFontCase{"empty", [] { return std::vector<std::uint8_t>{}; }, "too short"},
                      BadFontCase{"text",
                                  [] {
                                      // Long enough to get past the length check, so the signature
                                      // is what gets refused.
                                      const std::string text = "this is a list of cakes, not a font";
                                      return std::vector<std::uint8_t>(text.begin(), text.end());
                                  },
                                  "not a TrueType"},
                      BadFontCase{"cut in half",
                                  [] {
                                      std::vector<std::uint8_t> bytes = UiFontBytes();
                                      // The table directory at the front survives, but it
                                      // describes tables that lie beyond the new end.
                                      bytes.resize(bytes.size() / 2);
                                      return bytes;
                                  },
                                  "cut off"},
                      BadFontCase{"header only",
                                  [] {
                                      std::vector<std::uint8_t> bytes = UiFontBytes();
                                      // Twelve bytes are just the file header, which still
                                      // announces tables whose directory entries are gone.
                                      bytes.resize(12);
                                      return bytes;
                                  },
                                  "cut off"},
                      // Inputs the fuzzer found, where the rasteriser read past the end of the font.
                      BadFontCase{"glyph part placed by matching points",
                                  [] { return FuzzFinding("glyph-points-past-the-outline.ttf"); },
                                  "the outline of glyph 73 places a part by matching points"},
                      BadFontCase{"character map cut off",
                                  [] { return FuzzFinding("cmap-records-past-the-table.ttf"); },
                                  "its character map is cut off"},
                      BadFontCase{"kerning coverage cut off",
                                  [] { return FuzzFinding("kerning-coverage-past-the-table.ttf"); },
                                  "its kerning ('GPOS' table) has a coverage table cut off"},
                      BadFontCase{"table directory emptied",
                                  [] {
                                      std::vector<std::uint8_t> bytes = UiFontBytes();
                                      // Bytes 4 and 5 hold the number of tables, so the font now
                                      // claims to have none while its data is still there.
                                      bytes[4] = 0;
                                      bytes[5] = 0;
                                      return bytes;
                                  },
                                  "missing"}),
    testing::ByCaseName{});

TEST(FontTest, KnowsTheGlyphsAndMetricsOfTheUiFont) {
    const Font& font = *UiTestFont();
    for (const char32_t c : {U'A', U'g', U'0', U'\u00E9', U'\u00D7', U'\u00FC'}) {
        EXPECT_TRUE(font.HasGlyph(c)) << static_cast<std::uint32_t>(c);
    }
    EXPECT_FALSE(font.HasGlyph(U'\u4E00'));
    // A character the font lacks gets the glyph of the replacement character, so text shows a mark
    // in its place.
    EXPECT_EQ(font.GlyphFor(U'\u4E00'), font.GlyphFor(U'\uFFFD'));

    const FontVerticalMetrics metrics = font.VerticalMetrics(40.0f);
    EXPECT_GT(metrics.ascent, 20.0f);
    // The descent is negative because it is measured upwards from the baseline.
    EXPECT_LT(metrics.descent, -2.0f);
    EXPECT_GT(metrics.lineHeight(), 40.0f);
    // Sizes scale with the em.
    EXPECT_FLOAT_EQ(font.VerticalMetrics(20.0f).ascent * 2.0f, metrics.ascent);
    const int a = font.GlyphFor(U'A');
    EXPECT_FLOAT_EQ(font.Advance(a, 20.0f) * 2.0f, font.Advance(a, 40.0f));
    EXPECT_GT(font.Advance(font.GlyphFor(U'W'), 40.0f), font.Advance(font.GlyphFor(U'i'), 40.0f));
    // Kerning is added to the advance, so a negative value pulls the V towards the A.
    EXPECT_LT(font.Kerning(font.GlyphFor(U'A'), font.GlyphFor(U'V'), 40.0f), 0.0f);
}

TEST(FontTest, RasterizesCoverageWithEmptyPadding) {
    const Font& font = *UiTestFont();
    const GlyphBitmap plain = font.Rasterize(font.GlyphFor(U'l'), 32, 0);
    const GlyphBitmap padded = font.Rasterize(font.GlyphFor(U'l'), 32, 4);
    ASSERT_FALSE(plain.empty());
    // Padding of 4 is added on both sides, hence 8 in width. The left edge moves out by 4 and the
    // top edge, measured upwards, rises by 4.
    EXPECT_EQ(padded.width, plain.width + 8);
    EXPECT_EQ(padded.left, plain.left - 4);
    EXPECT_EQ(padded.top, plain.top + 4);
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            // The glyph's pixel (0, 0) sits at row 4, column 4 of the padded bitmap. The row
            // stride differs between the two, so each index uses its own width.
            ASSERT_EQ(padded.coverage[static_cast<std::size_t>(y + 4) * padded.width + x + 4],
                      plain.coverage[static_cast<std::size_t>(y) * plain.width + x]);
        }
    }
    EXPECT_EQ(*std::max_element(plain.coverage.begin(), plain.coverage.end()), 255);
    // A glyph without a shape stays empty and does not become a box of padding.
    EXPECT_TRUE(font.Rasterize(font.GlyphFor(U' '), 32, 4).empty());
    EXPECT_THROW(font.Rasterize(font.GlyphFor(U'l'), 0, 2), std::invalid_argument);
    EXPECT_THROW(font.Rasterize(font.GlyphFor(U'l'), 32, -1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
