/*
 * Checks the shapes the factory draws by looking at their pixels, and how it shares and refuses
 * them. A table of shapes runs through two common tests, one for size, slices and soft edges and
 * one for whether the middle can be stretched. Separate tests cover what is particular to one
 * shape, the effect of pixel density, the reuse of images and the arguments that must throw.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/SpriteFactory.h"
#include "support/CaseName.h"

namespace engine {
namespace {

std::uint8_t AlphaAt(const Sprite& sprite, int x, int y) {
    return sprite.image->At(x, y).a;
}

// One pixel strictly between clear and opaque is enough, so this shows that smoothing happens
// somewhere, not that every edge has it.
bool HasPartialAlpha(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t alpha = image.At(x, y).a;
            if (alpha > 0 && alpha < 255) {
                return true;
            }
        }
    }
    return false;
}

// Sizes and borders are in pixels, and the one border value is expected on all four sides. A
// border of 0 marks a shape without slices.
struct ShapeCase {
    std::string name;
    std::function<Sprite(SpriteFactory&)> make;
    glm::vec2 size;
    float border;
    // Ring shapes are hollow.
    std::uint8_t centreAlpha;
};

class SpriteShapeTest : public ::testing::TestWithParam<ShapeCase> {
  protected:
    SpriteFactory factory;
};

TEST_P(SpriteShapeTest, IsSmoothWithTransparentCornersAndTheRightSlices) {
    const ShapeCase& shape = GetParam();
    const Sprite sprite = shape.make(factory);
    ASSERT_NE(sprite.image, nullptr);
    const Image& image = *sprite.image;
    EXPECT_EQ(sprite.size, shape.size);
    // The size the sprite reports has to match the pixels really drawn, not just the table.
    EXPECT_EQ(glm::vec2(image.width(), image.height()), shape.size);
    EXPECT_EQ(sprite.border, (SpriteBorder{shape.border, shape.border, shape.border, shape.border}));
    EXPECT_EQ(sprite.uv, (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_EQ(image.At(x, y).a, 0) << "corner " << x << ", " << y;
    }
    EXPECT_EQ(AlphaAt(sprite, image.width() / 2, image.height() / 2), shape.centreAlpha);
    EXPECT_TRUE(HasPartialAlpha(image)) << "edges are not anti-aliased";
    // Looks at the colour whatever the alpha there is.
    EXPECT_EQ(image.At(image.width() / 2, 0).r, 255) << "tintable shapes are white";
}

// A sliced draw repeats the middle columns and rows: they must all be alike for the stretch to be clean.
TEST_P(SpriteShapeTest, StretchedMiddleIsUniform) {
    const Sprite sprite = GetParam().make(factory);
    if (!sprite.sliced()) {
        GTEST_SKIP() << "drawn whole, never stretched";
    }
    // For the rounded rect of radius 12 the image is 26 wide, so the loop covers columns 12 and 13
    // and compares them with column 12. A circle of radius 9 has borders that meet, 18 - 9 = 9, so
    // there is no middle and nothing to compare.
    const Image& image = *sprite.image;
    const int left = static_cast<int>(sprite.border.left);
    const int top = static_cast<int>(sprite.border.top);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width() - static_cast<int>(sprite.border.right); ++x) {
            ASSERT_EQ(image.At(x, y), image.At(left, y)) << "column " << x << " row " << y;
        }
    }
    for (int y = top; y < image.height() - static_cast<int>(sprite.border.bottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.At(x, y), image.At(x, top)) << "column " << x << " row " << y;
        }
    }
}

// Most sliced sizes are two borders plus 2 pixels of middle: radius 12 gives 2 * 12 + 2 = 26. The
// border of 6 on a corner of 4 needs slices of 7 to keep its thickness out of the middle, giving
// 16, and the shadow's 14 is its radius 8 plus blur 6. The pill is stretched sideways only: 22
// wide with a middle of 2, but 20 high with none.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SpriteShapeTest,
    ::testing::Values(
        ShapeCase{"rounded rect", [](SpriteFactory& f) { return f.RoundedRect(12.0f); }, {26, 26}, 12, 255},
        ShapeCase{"rounded rect with border",
                  [](SpriteFactory& f) {
                      return f.RoundedRectWithBorder(10.0f, 3.0f, {255, 255, 255, 255}, {255, 255, 255, 255});
                  },
                  {22, 22},
                  10,
                  255},
        ShapeCase{"border wider than the corner",
                  [](SpriteFactory& f) { return f.RoundedRectBorder(4.0f, 6.0f); },
                  {16, 16},
                  7,
                  0},
        ShapeCase{"circle", [](SpriteFactory& f) { return f.Circle(9.0f); }, {18, 18}, 9, 255},
        ShapeCase{"ring", [](SpriteFactory& f) { return f.Ring(9.0f, 2.0f); }, {18, 18}, 9, 0},
        ShapeCase{"pill", [](SpriteFactory& f) { return f.Pill(20.0f); }, {22, 20}, 10, 255},
        ShapeCase{
            "soft shadow", [](SpriteFactory& f) { return f.SoftShadow(8.0f, 6.0f); }, {30, 30}, 14, 255},
        ShapeCase{"cross", [](SpriteFactory& f) { return f.Cross(24.0f, 4.0f); }, {24, 24}, 0, 255}),
    testing::ByCaseName{});

// With a ring 2.5 wide, pixel 1 spans 1 to 2 and is pure ring, while pixel 2 spans 2 to 3 and is
// half ring, half fill. That is why the seam is looked for in column 2, with red between 90 and
// 250.
TEST(SpriteFactoryTest, BorderRingHasItsOwnColour) {
    SpriteFactory factory;
    const Color32 fill{250, 200, 60, 255};
    const Color32 ring{90, 40, 20, 255};
    const Sprite sprite = factory.RoundedRectWithBorder(8.0f, 2.5f, fill, ring);
    const Image& image = *sprite.image;
    const int middle = image.height() / 2;
    EXPECT_EQ(image.At(1, middle), ring);
    EXPECT_EQ(image.At(image.width() - 2, middle), ring);
    // The image is square, so the middle row number also serves as the middle column.
    EXPECT_EQ(image.At(middle, 1), ring);
    EXPECT_EQ(image.At(middle, middle), fill);
    // Where the ring meets the inside the colour blends between them.
    const Color32 seam = image.At(2, middle);
    EXPECT_GT(seam.r, ring.r);
    EXPECT_LT(seam.r, fill.r);
    // Both colours are opaque, so the blend must not let the background through.
    EXPECT_EQ(seam.a, 255);

    const Sprite outline = factory.RoundedRectBorder(8.0f, 2.5f);
    EXPECT_EQ(outline.image->At(1, middle), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(outline.image->At(middle, middle).a, 0);
}

// Scans from the top for the first pixel that is more than half opaque, which is the tip of the
// mark. A mirrored tick would have it left of the centre, and one drawn upside down would have its
// corner there.
TEST(SpriteFactoryTest, CheckMarkRisesToTheRight) {
    SpriteFactory factory;
    const Sprite tick = factory.CheckMark(32.0f, 4.0f);
    const Image& image = *tick.image;
    EXPECT_EQ(tick.border, SpriteBorder{});
    int topRow = -1;
    int topColumn = -1;
    // The break leaves only the inner loop. The condition on topRow ends the outer one, and -1
    // remains if nothing was drawn.
    for (int y = 0; y < image.height() && topRow < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.At(x, y).a > 128) {
                topRow = y;
                topColumn = x;
                break;
            }
        }
    }
    ASSERT_GE(topRow, 0) << "nothing drawn";
    EXPECT_GT(topColumn, image.width() / 2);
    EXPECT_TRUE(HasPartialAlpha(image));
}

// Radius 12 at 2 pixels per unit is 24 pixels, so the image is 2 * 24 + 2 = 50 wide, or 25 units.
// The middle stays 2 pixels and does not grow with the density, which is why the size is not 26
// units.
TEST(SpriteFactoryTest, HigherDensityDrawsMorePixelsForTheSameSize) {
    SpriteFactory factory(2.0f);
    const Sprite sprite = factory.RoundedRect(12.0f);
    EXPECT_EQ(sprite.size, glm::vec2(50.0f, 50.0f));
    EXPECT_EQ(sprite.border.left, 24.0f);
    EXPECT_EQ(sprite.pixelsPerUnit, 2.0f);
    EXPECT_EQ(sprite.sizeInUnits(), glm::vec2(25.0f, 25.0f));
    // 2.3 units are 4.6 pixels, which become 5 whole pixels, or 2.5 units.
    EXPECT_FLOAT_EQ(factory.ShadowMargin(2.3f), 2.5f);
}

// Compares image pointers, not pixels: equal requests must share one image. Shape, radius and
// density each have to count towards telling requests apart.
TEST(SpriteFactoryTest, SameValuesGiveTheSameImage) {
    SpriteFactory factory;
    const Sprite first = factory.RoundedRect(12.0f);
    EXPECT_EQ(factory.RoundedRect(12.0f).image, first.image);
    EXPECT_NE(factory.RoundedRect(13.0f).image, first.image);
    EXPECT_NE(factory.Circle(12.0f).image, first.image);
    factory.SetPixelsPerUnit(2.0f);
    EXPECT_NE(factory.RoundedRect(12.0f).image, first.image);
    factory.SetPixelsPerUnit(1.0f);
    // Going back to the first density finds the first image again, so changing the density must
    // not empty the cache.
    EXPECT_EQ(factory.RoundedRect(12.0f).image, first.image);
    // The four are the rectangles of radius 12 and 13, the circle, and the rectangle of radius 12
    // at double density.
    EXPECT_EQ(factory.cachedCount(), 4u);
}

// NaN needs care because a test such as radius < 0 is false for it. The cross is refused when its
// stroke is as thick as the whole shape.
TEST(SpriteFactoryTest, RejectsValuesThatMakeNoShape) {
    SpriteFactory factory;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(factory.RoundedRect(-1.0f), std::invalid_argument);
    EXPECT_THROW(factory.RoundedRect(nan), std::invalid_argument);
    EXPECT_THROW(factory.RoundedRectBorder(4.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(factory.Circle(0.0f), std::invalid_argument);
    EXPECT_THROW(factory.Pill(1e6f), std::invalid_argument);
    EXPECT_THROW(factory.Cross(8.0f, 8.0f), std::invalid_argument);
    EXPECT_THROW(SpriteFactory(0.0f), std::invalid_argument);
    // A refused request must leave no entry behind, so the arguments have to be checked before
    // anything is stored.
    EXPECT_EQ(factory.cachedCount(), 0u);
}

}  // namespace
}  // namespace engine
