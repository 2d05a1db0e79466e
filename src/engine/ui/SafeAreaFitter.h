#pragma once

#include "engine/core/LayoutController.h"

namespace engine {

// Keeps its element inside the screen's safe area (Screen::safeArea), away from notches, rounded corners
// and system bars: each layout pass it anchors the element to the part of its parent's screen rectangle
// that the safe area covers, with no offset and no extra size. Meant for a full-screen panel right under a
// screen-space canvas, holding the screen's content.
class SafeAreaFitter final : public LayoutController {
  public:
    SafeAreaFitter() = default;

  private:
    void LayoutSelf() override;
};

}  // namespace engine
