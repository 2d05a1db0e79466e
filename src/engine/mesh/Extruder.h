#pragma once

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshShapeTypes.h"

namespace engine {

// Pushes a flat outline out into a solid along Z: a front and a back cap and the walls between them, with
// optionally rounded rims (see ExtrusionShape).
class Extruder {
  public:
    // Throws std::invalid_argument for an outline with fewer than three distinct points, no area, or
    // crossing edges. Depth and bevel are checked by MeshBuilder::Extrusion.
    static MeshBuilder Extrude(const ExtrusionShape& shape);
};

}  // namespace engine
