#include "mechanics/LayerPictures.h"

#include <stdexcept>
#include <string>

#include "board/CakePalette.h"
#include "mechanics/LayerPicturePainter.h"

float LayerPictures::StackStep() {
    const LayerPicturePainter painter(WIDTH, HEIGHT);
    const LayerPicturePainter::Shape& shape = painter.shape();
    return (shape.topY - shape.bottomY) / static_cast<float>(HEIGHT);
}

float LayerPictures::SideBottom() {
    const LayerPicturePainter painter(WIDTH, HEIGHT);
    const LayerPicturePainter::Shape& shape = painter.shape();
    return (shape.bottomY - shape.rimHalfHeight) / static_cast<float>(HEIGHT) + 0.5f;
}

const engine::Sprite& LayerPictures::Plain(ColorType color) {
    return Cached(plain_, color, false);
}

const engine::Sprite& LayerPictures::Candy(ColorType color) {
    return Cached(candy_, color, true);
}

const engine::Sprite& LayerPictures::Cached(Cache& cache, ColorType color, bool candy) {
    const auto index = static_cast<std::size_t>(color);
    if (index >= cache.size()) {
        throw std::out_of_range("No layer picture for ColorType value " +
                                std::to_string(static_cast<int>(color)));
    }
    std::optional<engine::Sprite>& entry = cache[index];
    if (!entry) {
        const LayerPicturePainter painter(WIDTH, HEIGHT);
        entry = engine::Sprite::Whole(painter.Paint(CakeColorsOf(color), candy));
    }
    return *entry;
}
