#pragma once

#include <array>

#include "engine/Ref.h"
#include "tutorial/TutorialManager.h"

namespace engine {
class GameObject;
}

class ScreenKit;
class TutorialController;

// Builds the canvas of the tutorials: one controller for each of the seven tutorials, inactive until it is
// started, each with a step object per panel of its script (a cream panel with what to do now, the
// pointing finger and a ring over the layer the step teaches). None of it stops a finger: taps go through
// to the board.
class TutorialCanvasBuilder final {
  public:
    static constexpr const char* CANVAS_NAME = "TutorialCanvas";

    TutorialCanvasBuilder() = delete;

    static std::array<engine::Ref<TutorialController>, TutorialManager::TUTORIAL_COUNT> Build(
        ScreenKit& kit, engine::GameObject& parent, int sortingOrder);
};
