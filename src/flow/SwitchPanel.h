#pragma once

#include "engine/core/Component.h"

namespace engine {
class Haptics;
}

// What the settings pop-up and the quick switch panel share: the sound and vibration switches, the stored
// switches applied when the panel starts, and the vibration button. What a switch does besides switching
// (markers, saving) is up to each panel.
class SwitchPanel : public engine::Component {
  public:
    // The vibration switch as shown.
    bool hapticStatus = true;
    // The switch that silences or allows all vibration.
    engine::Haptics* hapticsControl = nullptr;

    virtual void TurnSoundOn() = 0;
    virtual void TurnSoundOff() = 0;
    virtual void TurnHapticsOn() = 0;
    virtual void TurnHapticsOff() = 0;

    void HapticButtonClick();

  protected:
    SwitchPanel() = default;

    // Vibration first, then sound, each only when the player has set it once.
    void ApplyStoredSwitches();
    void SetHaptics(bool on);
    // Sound on lets sounds play again and starts the music from its beginning, unless it is already playing
    // (the stored switch applied as a panel starts must not restart it); sound off stops it.
    static void SetSound(bool on);
};
