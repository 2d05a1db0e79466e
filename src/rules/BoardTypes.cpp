/*
 * Converts between a colour and its layer identifier, one above the colour's value: Pink, 6, gives
 * identifier 7, and 7 gives Pink back.
 */
#include "rules/BoardTypes.h"

#include <stdexcept>
#include <string>

std::int32_t LayerIDForColor(ColorType color) {
    const auto value = static_cast<std::int32_t>(color);
    if (value < 0 || value >= COLOR_TYPE_COUNT) {
        throw std::out_of_range("");
    }
    return value + 1;
}

ColorType ColorTypeForLayerID(std::int32_t id) {
    if (id < 1 || id > COLOR_TYPE_COUNT) {
        throw std::out_of_range("No ColorType defined for ID: " + std::to_string(id));
    }
    return static_cast<ColorType>(id - 1);
}
