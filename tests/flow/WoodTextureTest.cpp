#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "flow/WoodTexture.h"

namespace {

int Difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The mean colour step from each pixel to the next one along a line, across the picture's wrap and across
// an ordinary pair of neighbours in the middle.
struct Steps {
    double acrossWrap = 0.0;
    double inside = 0.0;
};

Steps ColumnSteps(const engine::Image& image) {
    const int last = image.width() - 1;
    const int middle = image.width() / 2;
    Steps steps;
    for (int y = 0; y < image.height(); ++y) {
        steps.acrossWrap += Difference(image.At(last, y), image.At(0, y));
        steps.inside += Difference(image.At(middle - 1, y), image.At(middle, y));
    }
    steps.acrossWrap /= image.height();
    steps.inside /= image.height();
    return steps;
}

Steps RowSteps(const engine::Image& image) {
    const int last = image.height() - 1;
    // Between two rows inside a plank, away from the seams that a wrap between planks falls on.
    const int inside = image.height() / (2 * WoodTexture::PLANKS);
    Steps steps;
    for (int x = 0; x < image.width(); ++x) {
        steps.acrossWrap += Difference(image.At(x, last), image.At(x, 0));
        steps.inside += Difference(image.At(x, inside - 1), image.At(x, inside));
    }
    steps.acrossWrap /= image.width();
    steps.inside /= image.width();
    return steps;
}

// A table wrapped in the picture several times round its rim must show no line where it meets itself.
TEST(WoodTextureTest, ThePictureMeetsItselfWithoutASeamBothWays) {
    const auto picture = WoodTexture::Make(256);
    const Steps columns = ColumnSteps(*picture);
    EXPECT_LE(columns.acrossWrap, 2.0 * columns.inside + 2.0);
    const Steps rows = RowSteps(*picture);
    EXPECT_LE(rows.acrossWrap, 2.0 * rows.inside + 2.0);
}

TEST(WoodTextureTest, TheSeedChoosesThePictureAndTheSharedOneIsTheDefault) {
    const auto first = WoodTexture::Make(64, 7);
    const auto again = WoodTexture::Make(64, 7);
    const auto other = WoodTexture::Make(64, 8);
    int changed = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(first->At(x, y), again->At(x, y));
            changed += first->At(x, y) == other->At(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(changed, 64 * 64 / 2);

    const auto shared = WoodTexture::Shared();
    EXPECT_EQ(shared, WoodTexture::Shared());
    EXPECT_EQ(shared->width(), WoodTexture::DEFAULT_SIZE);
    EXPECT_EQ(shared->At(100, 200), WoodTexture::Make()->At(100, 200));
}

TEST(WoodTextureTest, APictureTooSmallForItsPlanksIsRefused) {
    EXPECT_THROW(WoodTexture::Make(15), std::invalid_argument);
}

}  // namespace
