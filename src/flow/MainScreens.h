#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Kestrel::Pattern {
class UserInterfaceManager;
}

struct MainSettings;

// Lays out the main scene's screens under the screen manager's object and hands them to it: the lobby
// screen with the level number and the start button, the in-play screen with the level label, the move
// counter and the replay button, the orders panels, the coin overlay, the lose and win screens, the
// settings and reward pop-ups, the developer button when the settings ask for it, and the full-screen fade.
class MainScreens final {
  public:
    // The object names a tool taps buttons by.
    static constexpr const char* START_BUTTON_NAME = "StartRaceButton";
    static constexpr const char* REPLAY_BUTTON_NAME = "ReplayButton";
    static constexpr const char* LOSE_CONTINUE_BUTTON_NAME = "LoseContinueButton";
    static constexpr const char* WIN_CONTINUE_BUTTON_NAME = "WinContinueButton";
    static constexpr const char* COLLECT_BUTTON_NAME = "CollectButton";
    static constexpr const char* DOUBLE_COINS_BUTTON_NAME = "DoubleCoinsButton";
    static constexpr const char* CHEAT_MENU_BUTTON_NAME = "CheatMenuButton";
    static constexpr const char* RESET_BUTTON_NAME = "ResetButton";
    static constexpr const char* ADD_MONEY_BUTTON_NAME = "AddMoneyButton";
    static constexpr const char* CHANGE_CAMERA_BUTTON_NAME = "ChangeCameraButton";
    static constexpr const char* CLOSE_CHEAT_MENU_BUTTON_NAME = "CloseCheatMenuButton";
    static constexpr const char* AD_FILL_BUTTON_NAME = "AdFillButton";
    static constexpr const char* AD_NO_FILL_BUTTON_NAME = "AdNoFillButton";
    static constexpr const char* AD_FAIL_SHOW_BUTTON_NAME = "AdFailShowButton";

    MainScreens() = delete;

    static void Build(engine::Engine& engine, Kestrel::Pattern::UserInterfaceManager& screens,
                      const MainSettings& settings);
};
