#pragma once

#include <glm/vec4.hpp>

#include "board/BoardTypes.h"

// The colours of the cake layers: the one table the layer materials, the order cards and the icons share.
struct CakeColors {
    glm::vec4 body;
    // The icing on top: a creamier tint of the body.
    glm::vec4 icing;
};

// Throws std::out_of_range for a value outside the 13 colours.
const CakeColors& CakeColorsOf(ColorType color);
