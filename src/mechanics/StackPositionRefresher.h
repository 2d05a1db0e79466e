#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rules/BoardTypes.h"

class StackLayer;

// Authoring aid beside a plate: stands the plate's layers straight over it again.
class StackPositionRefresher final : public engine::Component {
  public:
    std::vector<engine::Ref<StackLayer>> stackLayers;
    float stackLayerHeight = CAKE_LAYER_HEIGHT;

    // Authoring refresh: takes the layer list of the plate beside it (none without a plate).
    void Validate();
    // Puts layer i at the refresher's own x and z, at height stackLayerHeight * i.
    void RePosition();
};
