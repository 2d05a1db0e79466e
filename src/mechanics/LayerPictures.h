#pragma once

#include "engine/graphics/SpriteTypes.h"
#include "rules/BoardTypes.h"

namespace engine {
class PictureCache;
}

// The order cards' pictures of cake layers: a layer of each of the 13 colours seen from the side and a
// little above, as the board shows it (sponge, a lighter icing top with drips down its side) and, for a
// candy layer, with its sprinkles round the side. Drawn in code on first use and kept in the engine's
// picture cache, one per colour and kind, for every scene after. Not thread-safe.
class LayerPictures final {
  public:
    static constexpr int WIDTH = 256;
    static constexpr int HEIGHT = 128;
    // Width over height of every picture: lay them out in rectangles of this shape.
    static constexpr float ASPECT = static_cast<float>(WIDTH) / static_cast<float>(HEIGHT);

    // How far up the next layer's picture stands in a stack, as a share of a picture's height: by the
    // sponge's height, so that each layer's bottom covers the top of the one below.
    static float StackStep();
    // Where the front of a layer's side meets the plate, as a share of a picture's height from its bottom.
    static float SideBottom();

    explicit LayerPictures(engine::PictureCache& cache) : cache_(cache) {}

    // Throw std::out_of_range for a value outside the 13 colours.
    const engine::Sprite& Plain(ColorType color);
    const engine::Sprite& Candy(ColorType color);

  private:
    const engine::Sprite& Cached(ColorType color, bool candy);

    engine::PictureCache& cache_;
};
