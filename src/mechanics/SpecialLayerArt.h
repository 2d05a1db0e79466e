#pragma once

#include "engine/core/Engine.h"
#include "mechanics/BeeArt.h"
#include "mechanics/KeyArt.h"
#include "mechanics/LockArt.h"
#include "mechanics/MechanicsTypes.h"

class StackLayer;

// Gives a layer the objects its kind needs, made once for the layer and kept: two lock objects on a locked
// or double-locked layer, the key on a keyed one, the bees on a bee-covered one and the bee counter where
// bees or a shown counter ask for it. The layer's own refresh then shows, sizes and colours them.
class SpecialLayerArt {
  public:
    // Lock 1 hangs left of the layer's front, lock 2 right of it.
    static constexpr float FIRST_LOCK_ANGLE = -25.0f;
    static constexpr float SECOND_LOCK_ANGLE = 25.0f;

    explicit SpecialLayerArt(const LayerShape& shape);

    void Dress(engine::Engine& engine, StackLayer& layer) const;

  private:
    LayerShape shape_;
    LockArt locks_;
    KeyArt keys_;
    BeeArt bees_;
};
