/*
 * Checks the glyph atlas and the cache of atlases against a real font. Asking an atlas for a glyph
 * adds it on first use, and the image is then fetched and read at the cell the glyph reports.
 * Tests therefore ask for glyphs first and for the image second, since an image handed out earlier
 * does not gain later glyphs. Cells must keep their place and pixels when the image is replaced or
 * grows, and the outline image must share the fill image's cells.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "UiTestFont.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontAtlasCache.h"

namespace engine {
namespace {

using testing::UiTestFont;

// Gives 0 for a cell without area as well as for a blank one, so a result of 255 also shows that
// the cell holds pixels.
int MostAlpha(const Image& image, const AtlasGlyph& glyph) {
    int most = 0;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            most = std::max<int>(most, image.At(x, y).a);
        }
    }
    return most;
}

// Reads both images at the same coordinates, so it fails if a cell was moved, even when its pixels
// were copied intact.
bool SameCell(const Image& before, const Image& after, const AtlasGlyph& glyph) {
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            if (before.At(x, y) != after.At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(FontAtlasTest, HoldsCoverageForLettersAndNoneForSpaces) {
    FontAtlas atlas(UiTestFont(), 32);
    const AtlasGlyph a = atlas.Glyph(U'A');
    const AtlasGlyph space = atlas.Glyph(U' ');
    const std::shared_ptr<const Image> image = atlas.image();

    ASSERT_TRUE(a.drawn());
    EXPECT_EQ(MostAlpha(*image, a), 255);
    EXPECT_EQ(image->At(a.x + a.width / 2, a.y + a.height / 2).r, 255);
    // The cell's edge is padding: empty, so neighbours never bleed into each other.
    for (int x = a.x; x < a.x + a.width; ++x) {
        EXPECT_EQ(image->At(x, a.y).a, 0);
        EXPECT_EQ(image->At(x, a.y + a.height - 1).a, 0);
    }
    EXPECT_GT(a.advance, 15.0f);
    EXPECT_GT(a.top, 20) << "a capital rises well above the baseline";

    // A space has no cell but still moves the pen.
    EXPECT_FALSE(space.drawn());
    EXPECT_GT(space.advance, 5.0f);
    EXPECT_EQ(atlas.outlineImage(), nullptr);
    EXPECT_TRUE(atlas.Glyph(U'\u00E9').drawn());
    EXPECT_TRUE(atlas.Glyph(U'\u00D7').drawn());
}

TEST(FontAtlasTest, NewGlyphsGiveANewImageAndKeepTheOldCells) {
    FontAtlas atlas(UiTestFont(), 24);
    const AtlasGlyph a = atlas.Glyph(U'A');
    const std::shared_ptr<const Image> before = atlas.image();
    // A copy of the pixels, because a second pointer would see the same change and the later
    // comparison would pass regardless.
    const Image unchanged = *before;
    const std::size_t startingGlyphs = atlas.glyphCount();
    EXPECT_EQ(atlas.image(), before) << "nothing new, no new image";

    // A character the font lacks maps to the replacement glyph, and the test would then not be
    // adding the glyph it means to.
    ASSERT_TRUE(UiTestFont()->HasGlyph(U'\u0101'));
    const AtlasGlyph added = atlas.Glyph(U'\u0101');
    const std::shared_ptr<const Image> after = atlas.image();

    EXPECT_TRUE(added.drawn());
    EXPECT_EQ(atlas.glyphCount(), startingGlyphs + 1);
    EXPECT_NE(after, before);
    EXPECT_EQ(before->bytes(), unchanged.bytes()) << "an image handed out must never change";
    EXPECT_TRUE(SameCell(*before, *after, a));
    EXPECT_EQ(MostAlpha(*after, added), 255);
}

TEST(FontAtlasTest, GrowsTallerForManyGlyphs) {
    FontAtlas atlas(UiTestFont(), 96);
    const AtlasGlyph a = atlas.Glyph(U'A');
    const std::shared_ptr<const Image> before = atlas.image();
    int added = 0;
    // Tries 336 code points, 0x100 to 0x24F, at a large size so that the first image runs out of
    // room.
    for (char32_t c = 0x100; c < 0x250; ++c) {
        if (UiTestFont()->HasGlyph(c)) {
            // A few glyphs of the font are empty; all the others must find room.
            const bool hasShape = !UiTestFont()->Rasterize(UiTestFont()->GlyphFor(c), 96, 2).empty();
            EXPECT_EQ(atlas.Glyph(c).drawn(), hasShape) << static_cast<std::uint32_t>(c);
            ++added;
        }
    }
    ASSERT_GT(added, 100);
    const std::shared_ptr<const Image> after = atlas.image();
    // Growth goes into the height alone, which lets the rows already packed stay where they are.
    EXPECT_EQ(after->width(), before->width());
    EXPECT_GT(after->height(), before->height());
    EXPECT_TRUE(SameCell(*before, *after, a));
}

TEST(FontAtlasTest, OutlineImageHoldsEachGlyphGrownInTheSameCell) {
    FontAtlas atlas(UiTestFont(), 32, 3);
    const AtlasGlyph o = atlas.Glyph(U'o');
    const std::shared_ptr<const Image> fill = atlas.image();
    const std::shared_ptr<const Image> outline = atlas.outlineImage();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->width(), fill->width());
    EXPECT_EQ(outline->height(), fill->height());
    int grown = 0;
    for (int y = o.y; y < o.y + o.height; ++y) {
        for (int x = o.x; x < o.x + o.width; ++x) {
            ASSERT_GE(outline->At(x, y).a, fill->At(x, y).a);
            // Adds 1 for a pixel that is full in the outline and empty in the fill, and 0
            // otherwise.
            grown += outline->At(x, y).a == 255 && fill->At(x, y).a == 0;
        }
    }
    EXPECT_GT(grown, 50);
    EXPECT_EQ(outline->At(o.x, o.y).a, 0) << "the outline stays inside the cell";
}

TEST(FontAtlasTest, CacheKeepsOneAtlasPerSizeAndOutline) {
    FontAtlasCache cache;
    FontAtlas& small = cache.Get(UiTestFont(), 20);
    // Addresses are compared, so equal settings must give the very same atlas, not an equal one.
    EXPECT_EQ(&cache.Get(UiTestFont(), 20), &small);
    EXPECT_NE(&cache.Get(UiTestFont(), 40), &small);
    EXPECT_NE(&cache.Get(UiTestFont(), 20, 2), &small);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.Get(UiTestFont(), 40).pixelSize(), 40);
    EXPECT_THROW(cache.Get(UiTestFont(), 0), std::invalid_argument);
    EXPECT_THROW(cache.Get(UiTestFont(), 20, FontAtlas::MAX_OUTLINE_WIDTH + 1), std::invalid_argument);
    EXPECT_THROW(FontAtlas(nullptr, 20), std::invalid_argument);
    // The refused requests above must leave no entry behind.
    EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace engine
