#pragma once

#include "engine/core/Component.h"

namespace Kestrel::Pattern {

// The lobby's start button: starts play and shows the in-play screen two seconds later. Its click is the
// Button on the same object.
class StartRaceButton final : public engine::Component {
  public:
    // On the unscaled clock.
    static constexpr double SHOW_GAMEPLAY_CANVAS_DELAY = 2.0;

    // Disables the button so that a second tap does nothing, then starts play.
    void ButtonClicked();

  private:
    void Awake() override;
};

}  // namespace Kestrel::Pattern
