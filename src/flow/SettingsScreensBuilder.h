#pragma once

namespace engine {
class GameObject;
}

namespace Kestrel::Pattern {
class UserInterfaceManager;
}

class ScreenKit;
struct MainSettings;

// Builds the settings screens and hands them to the screen manager: the lobby's settings button on its own
// canvas (settingsButtonCanvas, shown at load), the settings pop-up (settingsCanvas, hidden at load) and, on
// the in-play screen when it has been built, the quick vibration switch. The pop-up's symbol switch drives
// the main scene's LayerSymbolSwitch.
class SettingsScreensBuilder final {
  public:
    // The object names a tool or a test taps buttons by.
    static constexpr const char* SETTINGS_BUTTON_NAME = "SettingsButton";
    static constexpr const char* SOUND_BUTTON_NAME = "SoundButton";
    static constexpr const char* HAPTIC_BUTTON_NAME = "HapticButton";
    static constexpr const char* MOTION_BUTTON_NAME = "MotionButton";
    static constexpr const char* SYMBOLS_BUTTON_NAME = "SymbolsButton";
    static constexpr const char* CLOSE_BUTTON_NAME = "CloseButton";
    static constexpr const char* PRIVACY_POLICY_BUTTON_NAME = "PrivacyPolicyButton";
    static constexpr const char* TERMS_OF_SERVICE_BUTTON_NAME = "TermsOfServiceButton";
    static constexpr const char* QUICK_HAPTIC_BUTTON_NAME = "QuickHapticButton";

    SettingsScreensBuilder() = delete;

    static void Build(ScreenKit& kit, engine::GameObject& parent,
                      Kestrel::Pattern::UserInterfaceManager& screens, const MainSettings& settings);
};
