#pragma once

#include "engine/core/Component.h"

// Starts the level again from the in-play screen. Nothing is reported or stored, so the first scene brings
// back the same level. Its click is the Button on the same object.
class ReplayButton final : public engine::Component {
  public:
    // Loads the first scene at once, replacing every scene.
    void ReplayButtonClick();

  private:
    void Awake() override;
};
