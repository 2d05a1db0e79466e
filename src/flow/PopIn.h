#pragma once

#include "engine/core/Component.h"

// Lets its object spring into view, from a smaller size to its own, every time it is shown.
class PopIn final : public engine::Component {
  public:
    static constexpr float START_SCALE = 0.6f;
    // Seconds on the real clock, so that a slowed game does not slow its screens.
    static constexpr double DURATION = 0.4;

  private:
    void OnEnable() override;
};
