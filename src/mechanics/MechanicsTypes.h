#pragma once

#include <cstdint>

// The measures of a cake layer that the art of locks, keys and bees is fitted round: the layer stands on its
// object's origin, a cylinder of this radius and height.
struct LayerShape {
    float radius = 1.0f;
    float height = 0.35f;
};

// Where finished layers would fly. Not read by the game.
enum class FlyType : std::int32_t {
    FlyToUI = 0,
    FlyToPlates = 1,
};
