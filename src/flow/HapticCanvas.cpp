/*
 * Passes the switch taps on to the base panel's setters; a vibration tap also shows or hides the
 * picture that marks vibration as off.
 */
#include "flow/HapticCanvas.h"

#include "engine/scene/SetActiveIfAlive.h"

void HapticCanvas::Start() {
    ApplyStoredSwitches();
}

void HapticCanvas::TurnSoundOn() {
    SetSound(true);
}

void HapticCanvas::TurnSoundOff() {
    SetSound(false);
}

void HapticCanvas::TurnHapticsOn() {
    SetHapticSwitch(true);
}

void HapticCanvas::TurnHapticsOff() {
    SetHapticSwitch(false);
}

void HapticCanvas::SetHapticSwitch(bool on) {
    SetHaptics(on);
    engine::SetActiveIfAlive(disabledHapticImage, !on);
}
