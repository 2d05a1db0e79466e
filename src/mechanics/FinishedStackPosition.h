#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StackLayer;

// A slot that finished layers can be stacked into, each a little above the last, landing with a bounce.
class FinishedStackPosition final : public engine::Component {
  public:
    static constexpr double RISE_SECONDS = 0.4;
    static constexpr double DROP_SECONDS = 0.2;
    static constexpr float RISE_HEIGHT = 0.5f;
    static constexpr float BASE_HEIGHT = 0.1f;
    static constexpr float LANDING_SWELL = 0.2f;
    static constexpr double SWELL_SECONDS = 0.1;
    static constexpr double SETTLE_SECONDS = 0.2;
    static constexpr float SETTLED_SCALE = 0.5f;

    bool isAvailable = true;
    // Placed layers, bottom first.
    std::vector<engine::Ref<StackLayer>> stackLayers;
    // Height step between placed layers (Validate).
    float stackOffset = 0.0f;

    bool IsAvailable() const { return isAvailable; }
    void ChangeStackAvailableStatus(bool status) { isAvailable = status; }
    // Moves the layer into the slot on top of those already there; a layer already in it is left alone.
    void AddToStack(StackLayer& newLayer);

    // Authoring refresh: half a layer height of the gameplay settings in force, when there are any.
    void Validate();
};
