#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StackLayer;

// A plate as the layers on it see it: the stack they stand in, bottom first, whether a layer is still coming
// to rest on it, and taking a layer off. The plate is a StackPosition; a layer knows no more of it than this.
class LayerPlate : public engine::Component {
  public:
    virtual const std::vector<engine::Ref<StackLayer>>& GetStackLayers() const = 0;
    // Still flying in or bouncing onto the plate.
    virtual bool IsArriving(const StackLayer& layer) const = 0;
    virtual void RemoveFromStack(StackLayer& stackLayer) = 0;
};
