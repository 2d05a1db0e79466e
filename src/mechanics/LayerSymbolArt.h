#pragma once

#include <memory>

#include "board/LayerSymbolView.h"
#include "mechanics/MechanicsTypes.h"

// Where a layer wears its symbol: copies round its side, so that one faces the camera however the table is
// turned, each flat on the side's tangent, standing `radius` from the layer's axis and over most of its
// height, its top reaching into the icing's band.
struct LayerSymbolPlacement {
    // The layer the symbols are fitted to, and how far out from its axis they stand: over everything else
    // on the side (the icing, a candy layer's glaze and stripes).
    LayerShape layer;
    float radius = 1.05f;
    // Copies evenly round the side, the first at the layer's front (+Z).
    int copies = 8;
    // The symbol's height and width, and the height of its middle, as shares of the layer's height.
    float size = 0.78f;
    float middle = 0.45f;
};

// The symbols' looks for layers placed so: each colour's shape as a mesh facing out of the side, in the ink
// that stands out from the colour. Made once for each placement and shared by every layer and board, as
// they never change. Not thread-safe.
std::shared_ptr<const LayerSymbolLooks> LayerSymbolLooksFor(const LayerSymbolPlacement& placement);
