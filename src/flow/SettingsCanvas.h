#pragma once

#include <string>

#include "board/LayerSymbolSwitch.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "flow/SwitchPanel.h"

class SettingsButton;

// The settings pop-up: sound, vibration, motion and symbol switches that the save store keeps, and the links
// to the privacy policy and the terms of service. The first time it is shown in a main scene it applies the
// stored switches. The motion switch, off, asks the game for calmer motion (engine::MotionSettings); the
// symbol switch, on, gives every layer colour its symbol (LayerSymbolSwitch).
class SettingsCanvas final : public SwitchPanel {
  public:
    static constexpr const char* APPEARING_STATE = "Upgrage Popup appearing anim";
    static constexpr const char* DISAPPEARING_STATE = "Upgrage Popup Disappearing anim";
    // From the close tap to hiding the pop-up, on the game clock: the closing animation is over by then.
    static constexpr double HIDE_DELAY = 0.4;

    engine::Ref<engine::Animator> canvasAnimator;
    // Shown while vibration is off.
    engine::Ref<engine::GameObject> disabledHapticImage;
    // The button that opened the pop-up.
    engine::Ref<SettingsButton> settingsButton;
    // The sound switch as shown.
    bool soundStatus = true;
    // Shown while sound is off.
    engine::Ref<engine::GameObject> disableSoundImage;
    // The motion switch as shown: true while the game moves in full.
    bool motionStatus = true;
    // Shown while motion is calmed.
    engine::Ref<engine::GameObject> reducedMotionImage;
    // The symbol switch as shown: true while the layers wear their colours' symbols.
    bool symbolsStatus = false;
    // Shown while the symbols are off.
    engine::Ref<engine::GameObject> symbolsOffImage;
    // The main scene's symbol switch.
    engine::Ref<LayerSymbolSwitch> symbolSwitch;
    // The pages the two links open in the player's browser.
    std::string privacyPolicyAddress;
    std::string termsOfServiceAddress;

    void Open();
    // Plays the closing animation, gives the settings button back and hides the pop-up HIDE_DELAY later.
    void Close();
    void HideCanvas();
    void SoundButtonClick();
    void MotionButtonClick();
    void SymbolsButtonClick();
    // Give the engine the stored motion and symbol switches; the main scene does so as it is built, so that
    // the switches hold from its first frame whether or not the pop-up is ever opened.
    static void ApplyStoredMotion(engine::Engine& engine);
    static void ApplyStoredSymbols(engine::Engine& engine, LayerSymbolSwitch& symbols);

    void TurnSoundOn() override;
    void TurnSoundOff() override;
    void TurnHapticsOn() override;
    void TurnHapticsOff() override;

    void OpenPrivacyPolicy();
    void OpenTermsOfService();

  private:
    void Start() override;
    void PlayState(const char* state);
    void SetSoundSwitch(bool on);
    void SetHapticSwitch(bool on);
    void ShowMotionSwitch(bool on);
    void ShowSymbolsSwitch(bool on);
};
