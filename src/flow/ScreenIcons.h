#pragma once

#include "engine/graphics/SpriteTypes.h"

// The screens' icons, painted in code in white on clear so that an image's colour tints them. Sizes are in
// units of the space they are drawn in, at `pixelsPerUnit` pixels a unit.
class ScreenIcons final {
  public:
    ScreenIcons() = delete;

    // A round arrow turning anticlockwise, its head in the gap at the top: play the level again.
    static engine::Sprite ReplayArrow(float size, float pixelsPerUnit);
    // A five-pointed star with softly rounded points.
    static engine::Sprite Star(float size, float pixelsPerUnit);
};
