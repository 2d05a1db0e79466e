/*
 * Serves layer pictures through the engine's picture cache and gives the measures for stacking
 * them. Plain and Candy both go through Cached, which checks the colour and hands the cache a key
 * and a function that paints the picture. The measures come from a painter of the same size, so
 * they follow its shape.
 */
#include "mechanics/LayerPictures.h"

#include <stdexcept>
#include <string>

#include "board/CakePalette.h"
#include "engine/core/PictureCache.h"
#include "mechanics/LayerPicturePainter.h"

float LayerPictures::StackStep() {
    const LayerPicturePainter painter(WIDTH, HEIGHT);
    const LayerPicturePainter::Shape& shape = painter.shape();
    return (shape.topY - shape.bottomY) / static_cast<float>(HEIGHT);
}

float LayerPictures::SideBottom() {
    const LayerPicturePainter painter(WIDTH, HEIGHT);
    const LayerPicturePainter::Shape& shape = painter.shape();
    // Shape heights count from the picture's centre, so 0.5 moves them to its bottom: -32 of 128
    // pixels gives 0.25.
    return (shape.bottomY - shape.rimHalfHeight) / static_cast<float>(HEIGHT) + 0.5f;
}

const engine::Sprite& LayerPictures::Plain(ColorType color) {
    return Cached(color, false);
}

const engine::Sprite& LayerPictures::Candy(ColorType color) {
    return Cached(color, true);
}

const engine::Sprite& LayerPictures::Cached(ColorType color, bool candy) {
    const int value = static_cast<int>(color);
    if (value < 0 || value >= COLOR_TYPE_COUNT) {
        throw std::out_of_range("No layer picture for ColorType value " + std::to_string(value));
    }
    // The key must differ by kind and colour, as in "Candy layer picture 3", or two pictures would
    // share one entry.
    const std::string key =
        std::string(candy ? "Candy" : "Plain") + " layer picture " + std::to_string(value);
    return cache_.Get(key, [&] {
        const LayerPicturePainter painter(WIDTH, HEIGHT);
        return engine::Sprite::Whole(painter.Paint(CakeColorsOf(color), candy));
    });
}
