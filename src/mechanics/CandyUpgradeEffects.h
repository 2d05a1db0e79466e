#pragma once

#include "engine/core/Engine.h"

class StackLayer;

// Gives a layer object what merges and upgrades play on it: an animator with the merge and upgrade states
// over the layer's body, icing and candies (StackLayerAnimatorController), and the landing puff and upgrade
// burst (StackLayerParticles). Layer object templates call it once the layer's art is in place.
class CandyUpgradeEffects {
  public:
    CandyUpgradeEffects() = delete;

    static void AttachTo(engine::Engine& engine, StackLayer& layer, float layerRadius, float layerHeight);
};
