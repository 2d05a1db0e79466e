/*
 * Keeps each switch's picture, the setting behind it and its stored value in step. Sound and
 * vibration are saved by their Set methods. Motion and symbols are saved by their click handlers
 * instead, so that Start can show the current state through the same Show methods without writing
 * to the store. Opening and closing play an animator state, and closing also schedules HideCanvas.
 */
#include "flow/SettingsCanvas.h"

#include "engine/core/Engine.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/store/SaveStore.h"
#include "flow/SettingsButton.h"
#include "flow/SettingsKeys.h"

void SettingsCanvas::Start() {
    hapticsControl = &engine().haptics();
    ApplyStoredSwitches();
    // Motion and symbols are read from the live state, not from the store; the ApplyStored
    // functions are what fill that state. With no symbol switch the row shows off.
    ShowMotionSwitch(!engine().motion().reduceMotion);
    const LayerSymbolSwitch* symbols = symbolSwitch.get();
    ShowSymbolsSwitch(symbols != nullptr && symbols->showSymbols());
}

void SettingsCanvas::ApplyStoredMotion(engine::Engine& engine) {
    engine.motion().reduceMotion = engine.saves().GetBool(SettingsKeys::REDUCE_MOTION_STATUS, false);
}

void SettingsCanvas::ApplyStoredSymbols(engine::Engine& engine, LayerSymbolSwitch& symbols) {
    symbols.SetShowSymbols(engine.saves().GetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, false));
}

void SettingsCanvas::Open() {
    PlayState(APPEARING_STATE);
}

void SettingsCanvas::Close() {
    PlayState(DISAPPEARING_STATE);
    if (SettingsButton* button = settingsButton.get()) {
        button->Activate();
    }
    Invoke("HideCanvas", HIDE_DELAY, &SettingsCanvas::HideCanvas);
}

void SettingsCanvas::HideCanvas() {
    gameObject().SetActive(false);
}

void SettingsCanvas::SoundButtonClick() {
    if (soundStatus) {
        TurnSoundOff();
    } else {
        TurnSoundOn();
    }
}

void SettingsCanvas::MotionButtonClick() {
    ShowMotionSwitch(!motionStatus);
    // The key holds the opposite of the switch: turning Motion off makes motionStatus false and
    // stores true.
    engine().saves().SetBool(SettingsKeys::REDUCE_MOTION_STATUS, !motionStatus);
}

void SettingsCanvas::SymbolsButtonClick() {
    ShowSymbolsSwitch(!symbolsStatus);
    engine().saves().SetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, symbolsStatus);
}

void SettingsCanvas::TurnSoundOn() {
    SetSoundSwitch(true);
}

void SettingsCanvas::TurnSoundOff() {
    SetSoundSwitch(false);
}

void SettingsCanvas::TurnHapticsOn() {
    SetHapticSwitch(true);
}

void SettingsCanvas::TurnHapticsOff() {
    SetHapticSwitch(false);
}

void SettingsCanvas::OpenPrivacyPolicy() {
    engine().browser().Open(privacyPolicyAddress);
}

void SettingsCanvas::OpenTermsOfService() {
    engine().browser().Open(termsOfServiceAddress);
}

// Without an animator the pop-up still opens and closes, only without the animation.
void SettingsCanvas::PlayState(const char* state) {
    if (engine::Animator* animator = canvasAnimator.get()) {
        animator->Play(state, engine::Animator::BASE_LAYER, 0.0);
    }
}

// Both TurnSoundOn and TurnSoundOff end here, so the status, the sound, the image and the saved
// value change together.
void SettingsCanvas::SetSoundSwitch(bool on) {
    soundStatus = on;
    SetSound(on);
    engine::SetActiveIfAlive(disableSoundImage, !on);
    engine().saves().SetBool(SettingsKeys::SOUND_STATUS, on);
}

void SettingsCanvas::SetHapticSwitch(bool on) {
    SetHaptics(on);
    engine::SetActiveIfAlive(disabledHapticImage, !on);
    engine().saves().SetBool(SettingsKeys::HAPTIC_STATUS, on);
}

void SettingsCanvas::ShowMotionSwitch(bool on) {
    motionStatus = on;
    engine().motion().reduceMotion = !on;
    engine::SetActiveIfAlive(reducedMotionImage, !on);
}

void SettingsCanvas::ShowSymbolsSwitch(bool on) {
    symbolsStatus = on;
    // With no symbol switch the status and image still change, and a tap is still saved.
    if (LayerSymbolSwitch* symbols = symbolSwitch.get()) {
        symbols->SetShowSymbols(on);
    }
    engine::SetActiveIfAlive(symbolsOffImage, !on);
}
