#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "board/CakePalette.h"
#include "engine/core/PictureCache.h"
#include "mechanics/LayerIconView.h"
#include "mechanics/LayerPicturePainter.h"
#include "mechanics/LayerPictures.h"

namespace {

constexpr int W = LayerPictures::WIDTH;
constexpr int H = LayerPictures::HEIGHT;

// The pixel at a point given from the picture's centre, y up, as the painter measures.
engine::Color32 PixelAt(const engine::Sprite& picture, const glm::vec2& fromCentre) {
    return picture.image->At(static_cast<int>(W * 0.5f + fromCentre.x),
                             static_cast<int>(H * 0.5f - fromCentre.y));
}

// The palette colour whose body is nearest in hue and saturation (brightness set aside, since the sponge is
// shaded) to the pixel's.
ColorType NearestBody(const engine::Color32& pixel) {
    const glm::vec3 seen = glm::normalize(glm::vec3(pixel.r, pixel.g, pixel.b));
    ColorType best = ColorType::Black;
    float bestGap = std::numeric_limits<float>::max();
    for (int c = 0; c < COLOR_TYPE_COUNT; ++c) {
        const auto color = static_cast<ColorType>(c);
        const float gap = glm::distance(seen, glm::normalize(glm::vec3(CakeColorsOf(color).body)));
        if (gap < bestGap) {
            bestGap = gap;
            best = color;
        }
    }
    return best;
}

TEST(LayerPicturesTest, EachColoursPicturesShowItsSpongeAndOnlyTheCandyOnesCarrySprinkles) {
    engine::PictureCache cache;
    LayerPictures pictures(cache);
    const LayerPicturePainter painter(W, H);
    const LayerPicturePainter::Shape& shape = painter.shape();
    // Low on the sponge's right, below every drip and away from the shine.
    const glm::vec2 sponge(shape.halfWidth * 0.3f, shape.bottomY + (shape.topY - shape.bottomY) * 0.05f);
    const glm::vec2 frontSprinkle = painter.SprinkleCentre(0);
    const engine::Color32 sprinkleColor = engine::Color32::FromColor(CANDY_SPRINKLE_COLORS[0]);
    for (int c = 0; c < COLOR_TYPE_COUNT; ++c) {
        const auto color = static_cast<ColorType>(c);
        const engine::Sprite& plain = pictures.Plain(color);
        const engine::Sprite& candy = pictures.Candy(color);
        ASSERT_EQ(plain.image->width(), W);
        ASSERT_EQ(plain.image->height(), H);
        for (const engine::Sprite* picture : {&plain, &candy}) {
            EXPECT_EQ(NearestBody(PixelAt(*picture, sponge)), color) << "colour " << c;
            EXPECT_EQ(PixelAt(*picture, sponge).a, 255) << "colour " << c;
            EXPECT_EQ(picture->image->At(0, 0).a, 0) << "a corner of colour " << c;
        }
        EXPECT_EQ(PixelAt(candy, frontSprinkle), sprinkleColor) << "colour " << c;
        EXPECT_NE(PixelAt(plain, frontSprinkle), sprinkleColor) << "colour " << c;
        EXPECT_EQ(&pictures.Plain(color), &plain) << "drawn once, colour " << c;
    }
    EXPECT_THROW(pictures.Plain(static_cast<ColorType>(COLOR_TYPE_COUNT)), std::out_of_range);
}

// The cards put a layer's symbol on its side by where the painted pictures stand the layer's foot: the
// icon tool's pictures must stand it as high, within a pixel of a card's largest picture.
TEST(LayerPicturesTest, PaintedAndRenderedPicturesStandALayersFootAsHigh) {
    EXPECT_NEAR(LayerIconView::OfBoardLayers().sideBottom, LayerPictures::SideBottom(),
                1.0f / LayerPictures::HEIGHT);
}

}  // namespace
