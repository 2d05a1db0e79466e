#pragma once

#include "engine/graphics/SpriteTypes.h"

// The settings screens' icons, drawn in code: white and anti-aliased, so that an image's colour tints them.
// Each is a square picture, drawn once and shared, for a simple image on a square element.
class SettingsIcons final {
  public:
    SettingsIcons() = delete;

    // Pixels across each icon: sharp on a 1080-wide screen at the sizes the screens use.
    static constexpr int SIDE = 160;

    // A cog wheel with eight teeth round a hole.
    static engine::Sprite Gear();
    // A loudspeaker with two sound waves.
    static engine::Sprite Speaker();
    // A phone buzzing between two pairs of short strokes.
    static engine::Sprite Vibration();
    // A ball rushing to the right past three speed lines.
    static engine::Sprite Motion();
    // Three of the layers' symbols: a heart, a star and a drop.
    static engine::Sprite Symbols();
    // A bold stroke from the top left to the bottom right, laid over an icon to say "off".
    static engine::Sprite OffSlash();
};
