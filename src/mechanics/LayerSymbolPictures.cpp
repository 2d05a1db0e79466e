/*
 * Paints the symbols as white sprites whose alpha is the shape's coverage, and pairs them with an
 * ink for each colour. All builds the list once in a static initialiser and calls Paint only for
 * the first colour that uses a symbol; later colours copy that sprite.
 */
#include "mechanics/LayerSymbolPictures.h"

#include <array>
#include <memory>
#include <optional>

#include "board/CakePalette.h"
#include "board/LayerSymbols.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ShapeDistance.h"

namespace {

engine::Sprite Paint(LayerSymbol symbol) {
    constexpr float HALF = LayerSymbolPictures::SIDE * 0.5f;
    // A pixel's room round the shape, so that its anti-aliased edge is not cut off.
    constexpr float SCALE = (HALF - 1.0f) / HALF;
    auto image = std::make_shared<engine::Image>(LayerSymbolPictures::SIDE, LayerSymbolPictures::SIDE);
    for (int y = 0; y < LayerSymbolPictures::SIDE; ++y) {
        for (int x = 0; x < LayerSymbolPictures::SIDE; ++x) {
            // Samples the pixel's centre in units of half the picture, with y turned up: pixel (0,
            // 0) gives about (-0.99, 0.99).
            const glm::vec2 point((x + 0.5f - HALF) / HALF, (HALF - y - 0.5f) / HALF);
            // Dividing by SCALE shrinks the shape, so an edge at 1 lands 47 pixels from the centre
            // instead of 48; multiplying brings the distance back to picture units, and HALF then
            // turns it into pixels.
            const float distance = SymbolDistance(symbol, point / SCALE) * SCALE;
            image->Set(x, y,
                       engine::Color32::FromColor({1.0f, 1.0f, 1.0f, engine::EdgeCoverage(distance * HALF)}));
        }
    }
    return engine::Sprite::Whole(std::move(image));
}

}  // namespace

const std::vector<LayerSymbolPicture>& LayerSymbolPictures::All() {
    static const std::vector<LayerSymbolPicture> pictures = [] {
        std::array<std::optional<engine::Sprite>, LAYER_SYMBOL_COUNT> shapes;
        std::vector<LayerSymbolPicture> made;
        for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
            const auto color = static_cast<ColorType>(value);
            const LayerSymbol symbol = SymbolOf(color);
            std::optional<engine::Sprite>& shape = shapes.at(static_cast<std::size_t>(symbol));
            if (!shape) {
                shape = Paint(symbol);
            }
            made.push_back({*shape, SymbolInkOn(CakeColorsOf(color).body)});
        }
        return made;
    }();
    return pictures;
}
