#pragma once

#include "engine/graphics/SpriteTypes.h"

// The tutorials' pointing hand, painted in code: a cream glove with a cocoa outline, its index finger
// pointing up and a little to the left, the tip at the top middle of the picture. Size in units of the
// space it is drawn in, at `pixelsPerUnit` pixels a unit.
class FingerArt final {
  public:
    FingerArt() = delete;

    // Where the fingertip lies, as a fraction of the picture from its bottom left.
    static constexpr float TIP_X = 0.33f;
    static constexpr float TIP_Y = 0.92f;

    static engine::Sprite PointingHand(float size, float pixelsPerUnit);
};
