#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "rules/BoardTypes.h"

// The colours of the cake layers: the one table the layer materials, the order cards and the icons share.
struct CakeColors {
    glm::vec4 body;
    // The icing on top: a creamier tint of the body.
    glm::vec4 icing;
};

// The sprinkles on a candy layer, in turn round its side: on the board's layers and on the order cards.
inline constexpr std::array<glm::vec4, 5> CANDY_SPRINKLE_COLORS{{{1.0f, 0.45f, 0.65f, 1.0f},
                                                                 {1.0f, 0.86f, 0.30f, 1.0f},
                                                                 {0.40f, 0.70f, 1.0f, 1.0f},
                                                                 {0.45f, 0.85f, 0.45f, 1.0f},
                                                                 {1.0f, 1.0f, 1.0f, 1.0f}}};

// Throws std::out_of_range for a value outside the 13 colours.
const CakeColors& CakeColorsOf(ColorType color);
