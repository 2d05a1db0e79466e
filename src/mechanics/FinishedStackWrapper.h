#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Singleton.h"
#include "mechanics/FinishedStackPosition.h"
#include "mechanics/MechanicsTypes.h"

// The row of finished-stack slots of the scene.
class FinishedStackWrapper final : public Kestrel::Pattern::Singleton<FinishedStackWrapper> {
  public:
    // Not read by the game.
    FlyType currentType = FlyType::FlyToUI;
    // The active slots below the wrapper, in hierarchy order (Validate).
    std::vector<engine::Ref<FinishedStackPosition>> finishedStackPositions;

    // The first free slot, or null when every slot is taken.
    FinishedStackPosition* GetAvailableStack() const;

    // Authoring refresh: collects the slots.
    void Validate();
};
