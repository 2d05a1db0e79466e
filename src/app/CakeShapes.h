#pragma once

#include <memory>

#include "engine/mesh/LodGroup.h"
#include "engine/mesh/MeshLod.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace torte {

// The meshes of the test scene, made in code, each at the levels of detail of its kind. All stand on y = 0
// and turn about the Y axis.
class CakeShapes final {
  public:
    static constexpr float LAYER_RADIUS = 0.56f;
    // From the bottom of a layer to the top of its icing: where the next layer stands.
    static constexpr float LAYER_HEIGHT = 0.3f;
    static constexpr float PLATE_RADIUS = 0.72f;
    // The height of the plate's well, where the first layer stands.
    static constexpr float PLATE_WELL_HEIGHT = 0.03f;
    static constexpr float TABLE_RADIUS = 3.2f;
    static constexpr float TABLE_THICKNESS = 0.32f;
    static constexpr float TABLE_BEVEL = 0.1f;

    CakeShapes() = delete;

    // A sponge layer with rounded rims.
    static std::shared_ptr<const engine::MeshLod> LayerBody();
    // The glaze on a layer: a rounded cap a little wider than the sponge, with drips running down its side,
    // but for the flat of its top.
    static std::shared_ptr<const engine::MeshLod> LayerIcing();
    // The middle of the glaze's top, where the next layer up stands: hidden under it, so only the top layer
    // of a stack needs it.
    static std::shared_ptr<const engine::MeshLod> LayerIcingTop();
    // A shallow plate seen from above: a flat well, a rising lip and a rolled rim.
    static std::shared_ptr<const engine::MeshLod> Plate();

    // What picks the level of detail of the parts of a layer, or of a plate, standing at the object's origin.
    static engine::LodGroup& AddLayerDetail(engine::GameObject& layer);
    static engine::LodGroup& AddPlateDetail(engine::GameObject& plate);
};

}  // namespace torte
