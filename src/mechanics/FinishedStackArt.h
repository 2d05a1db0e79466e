#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class FinishedStackWrapper;

// The finished-stack slots: a row of small round trays, filled in and refreshed.
class FinishedStackArt {
  public:
    static constexpr float SLOT_SPACING = 1.2f;
    static constexpr float TRAY_RADIUS = 0.5f;

    // A wrapper under `parent` with `slotCount` free slots in a row along X, centred on the wrapper.
    static FinishedStackWrapper& Create(engine::Engine& engine, engine::GameObject* parent, int slotCount);
};
