#pragma once

#include "engine/graphics/SpriteTypes.h"

// The gold coin of the coin counter and the coin flight, painted in code in its own colours (draw it with
// a white image colour): a bronze edge under a gold rim, a brighter face with a pressed ring and a raised
// star, and a glossy shine across the upper left. `diameter` is in units of the space it is drawn in, at
// `pixelsPerUnit` pixels a unit.
class CoinArt final {
  public:
    CoinArt() = delete;

    static engine::Sprite Coin(float diameter, float pixelsPerUnit);
};
