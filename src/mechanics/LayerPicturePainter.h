#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "board/CakePalette.h"
#include "engine/graphics/Image.h"

// Paints one cake layer as the order cards show it: a short cylinder seen from the side and a little above,
// its sponge shaded round the side, the icing's top face and a band of icing with drips running down the
// side, a darker outline that keeps pale layers apart from a cream card, and for a candy layer the round
// sprinkles of the board's candy layers across the front. Anti-aliased, transparent round the layer.
class LayerPicturePainter final {
  public:
    // The picture's measures in pixels, from its centre, y up.
    struct Shape {
        // Half the layer's width, and half the height of its top and bottom as ellipses.
        float halfWidth;
        float rimHalfHeight;
        // The centre heights of the top and the bottom ellipses.
        float topY;
        float bottomY;
    };

    LayerPicturePainter(int width, int height);

    std::shared_ptr<const engine::Image> Paint(const CakeColors& colors, bool candy) const;

    const Shape& shape() const { return shape_; }
    // Where the centre of sprinkle `index` of a candy picture shows, for the sprinkles on the front half.
    glm::vec2 SprinkleCentre(int index) const;
    // The sprinkles round the whole side, half of them on the front.
    static constexpr int SPRINKLE_COUNT = 15;
    static bool SprinkleOnFront(int index);

  private:
    int width_;
    int height_;
    Shape shape_;
};
