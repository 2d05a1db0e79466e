#pragma once

class ScreenKit;

namespace engine {
class GameObject;
}

// The pop-up that asks before the game quits from the lobby: "Quit" ends the game, "Keep playing" (and
// Escape) closes it. Hidden at load.
class QuitDialogBuilder {
  public:
    static constexpr const char* CANVAS_NAME = "QuitCanvas";
    static constexpr const char* QUIT_BUTTON_NAME = "QuitButton";
    static constexpr const char* STAY_BUTTON_NAME = "StayButton";

    QuitDialogBuilder() = delete;

    static engine::GameObject& Build(ScreenKit& kit, engine::GameObject& parent);
};
