#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/graphics/SpriteTypes.h"

// A colour's symbol as the order cards draw it over the picture of a layer: the shape, white and
// anti-aliased so that the image's colour tints it, and the ink it is tinted with.
struct LayerSymbolPicture {
    engine::Sprite sprite;
    glm::vec4 ink{1.0f};
};

class LayerSymbolPictures final {
  public:
    // Pixels across each square picture: sharp at the largest size a card shows a layer.
    static constexpr int SIDE = 96;

    LayerSymbolPictures() = delete;

    // The 13 colours' symbols in ColorType order, drawn on first use and shared.
    static const std::vector<LayerSymbolPicture>& All();
};
