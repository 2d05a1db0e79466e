#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "mechanics/MechanicsTypes.h"

class StackLayer;

// The key a keyed layer carries: a flat extruded key, bow and toothed shaft, lying in its object's XZ plane
// with its face up (+Y) and its tip along +X, centred on the object's origin. Turned (90, 0, 0) in front of
// the camera it faces the player, which is how the key flight shows it.
class KeyArt {
  public:
    // Tip to bow.
    static constexpr float KEY_LENGTH = 0.47f;
    // Where on a layer's side the key hangs, in degrees round the layer from its front (+Z).
    static constexpr float KEY_ANGLE_ON_LAYER = -55.0f;

    KeyArt();

    // The key's shape, for other art that draws a key.
    static engine::MeshBuilder KeyShape();

    // Gives the layer its (hidden) key object standing against the layer's side, facing outwards, and
    // points keyWrapper and keyMeshRenderer at it. The layer's refresh shows it and colours it.
    void CreateKey(engine::Engine& engine, StackLayer& layer, const LayerShape& shape) const;

  private:
    std::shared_ptr<const engine::Mesh> mesh_;
    std::shared_ptr<const engine::Material> material_;
};
