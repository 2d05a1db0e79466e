#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"

struct StackLayerSettingsSO;

// How the cake icon tool frames one layer in its square picture, and so where the layer shows in it: an
// orthographic view from the front and a little above, as the order cards draw their layers. The tool
// places its camera by it and the order cards cut the layer's band out of the pictures by it, so that a
// picture of any size stacks on a card like the layers on a plate.
struct LayerIconView {
    // How far above the horizon the camera looks down on the layer.
    static constexpr float ELEVATION_DEGREES = 25.0f;
    // Room round the layer, as a share of the picture.
    static constexpr float MARGIN = 0.04f;
    // How far a candy layer's sprinkles stand out from its side, in world units.
    static constexpr float SPRINKLE_REACH = 0.07f;

    // Half the picture's side in world units.
    float orthographicSize = 1.0f;
    // The point the camera looks at, from the layer's base.
    glm::vec3 lookAt{0.0f};
    // Where the layer shows in the picture, as a fraction of its side, y up as a sprite's uv.
    engine::Rect band{0.0f, 0.0f, 1.0f, 1.0f};
    // How far up the next layer of a stack stands, as a share of the band's height.
    float step = 1.0f;
    // Where the front of the layer's side meets the plate, as a share of the band's height from its bottom;
    // the side reaches `step` higher.
    float sideBottom = 0.0f;

    // For a layer of this radius (its widest part, the icing) and height.
    static LayerIconView For(float layerRadius, float layerHeight);
    // The view of the board's layers.
    static LayerIconView OfBoardLayers();

    // The icons' file names: the layer look's name, with "_merged" for its candy form.
    static std::string FileName(const StackLayerSettingsSO& look, bool candy);
};
