#include "mechanics/LayerIconView.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "board/StackLayerSettingsSO.h"
#include "mechanics/BoardObjectFactory.h"

LayerIconView LayerIconView::For(float layerRadius, float layerHeight) {
    const float elevation = glm::radians(ELEVATION_DEGREES);
    const float reach = layerRadius + SPRINKLE_REACH;
    // Seen from above the horizon, the layer's side shows its height foreshortened, and its top and bottom
    // rims show as ellipses of half-height reach * sin(elevation).
    const float side = layerHeight * std::cos(elevation);
    const float halfHeight = side * 0.5f + reach * std::sin(elevation);
    LayerIconView view;
    view.orthographicSize = std::max(reach, halfHeight) / (1.0f - 2.0f * MARGIN);
    view.lookAt = {0.0f, layerHeight * 0.5f, 0.0f};
    const float bandHeight = halfHeight / view.orthographicSize;
    view.band = {0.0f, 0.5f - bandHeight * 0.5f, 1.0f, bandHeight};
    view.step = side / (2.0f * halfHeight);
    // The band reaches below the front of the layer's foot by as far as the sprinkles stand out.
    view.sideBottom = SPRINKLE_REACH * std::sin(elevation) / (2.0f * halfHeight);
    return view;
}

LayerIconView LayerIconView::OfBoardLayers() {
    // The icing stands out a little further than the sponge.
    return For(BoardObjectFactory::LAYER_RADIUS + BoardObjectFactory::ICING_OVERHANG, CAKE_LAYER_HEIGHT);
}

std::string LayerIconView::FileName(const StackLayerSettingsSO& look, bool candy) {
    return look.name + (candy ? "_merged.png" : ".png");
}
