#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StackLayer;
class StackPosition;

// The ending a finished cake plays once its plate hands it over, on the object the plate makes from its
// finished-cake template. The plate only starts it; what it shows belongs to the finished-cake art.
class CakeEnding : public engine::Component {
  public:
    // Starts the ending. `newStackLayers` is the plate's layer list, which must outlive this object (the
    // plate's own list does: this object is made as the plate's child); `stackLayersCount` is its length.
    virtual void Initialize(std::int32_t stackLayersCount,
                            std::vector<engine::Ref<StackLayer>>& newStackLayers,
                            StackPosition& stackPosition, bool isLastCake) = 0;
};
