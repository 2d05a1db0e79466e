#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "tutorial/TutorialManager.h"

namespace engine {
class GameObject;
}

class ScreenKit;
class TutorialController;

// Builds the canvas of the tutorials: one controller for each of the seven tutorials, inactive until it is
// started, each with a step object per panel of its script (a cream panel with what to do now, the
// pointing finger and a ring over the layer the step teaches, and for a drop the finger gliding the move),
// and the hand that follows the player's finger while a tutorial runs. None of it stops a finger: taps go
// through to the board.
class TutorialCanvasBuilder final {
  public:
    static constexpr const char* CANVAS_NAME = "TutorialCanvas";
    // The part of the screen the steps' panels take while a tutorial runs: the board is framed clear of it.
    static constexpr const char* PANEL_ROOM_NAME = "TutorialPanelRoom";

    TutorialCanvasBuilder() = delete;

    static std::array<engine::Ref<TutorialController>, TutorialManager::TUTORIAL_COUNT> Build(
        ScreenKit& kit, engine::GameObject& parent, int sortingOrder);
};
