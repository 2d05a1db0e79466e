#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "flow/SwitchPanel.h"

// The in-play quick switch for vibration. When it starts, with the in-play screen of each level, it applies
// the stored switches; its own taps last for the level and are not stored (the settings pop-up keeps the
// player's choice).
class HapticCanvas final : public SwitchPanel {
  public:
    // Shown while vibration is off.
    engine::Ref<engine::GameObject> disabledHapticImage;

    void TurnSoundOn() override;
    void TurnSoundOff() override;
    void TurnHapticsOn() override;
    void TurnHapticsOff() override;

  private:
    void Start() override;
    void SetHapticSwitch(bool on);
};
