/*
 * Turns a tap or a stored setting into a call to the panel's own on or off method, and offers
 * SetHaptics and SetSound for the switching itself. The save store is only read here.
 */
#include "flow/SwitchPanel.h"

#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"
#include "flow/SettingsKeys.h"
#include "flow/SoundManager.h"

void SwitchPanel::HapticButtonClick() {
    if (hapticStatus) {
        TurnHapticsOff();
    } else {
        TurnHapticsOn();
    }
}

void SwitchPanel::ApplyStoredSwitches() {
    const engine::SaveStore& saves = engine().saves();
    if (saves.HasKey(SettingsKeys::HAPTIC_STATUS)) {
        if (saves.GetBool(SettingsKeys::HAPTIC_STATUS, true)) {
            TurnHapticsOn();
        } else {
            TurnHapticsOff();
        }
    }
    if (saves.HasKey(SettingsKeys::SOUND_STATUS)) {
        if (saves.GetBool(SettingsKeys::SOUND_STATUS, true)) {
            TurnSoundOn();
        } else {
            TurnSoundOff();
        }
    }
}

void SwitchPanel::SetHaptics(bool on) {
    hapticStatus = on;
    if (hapticsControl != nullptr) {
        hapticsControl->SetEnabled(on);
    }
}

void SwitchPanel::SetSound(bool on) {
    SoundManager* sounds = SoundManager::instance();
    if (sounds == nullptr) {
        return;
    }
    if (!on) {
        sounds->soundEnabled = false;
        // Besides stopping the music, this cancels a start still waiting for the launch jingle to
        // end.
        sounds->StopMusic();
        return;
    }
    const engine::AudioSource* music = sounds->musicSource.get();
    const bool alreadyPlaying = sounds->soundEnabled && music != nullptr && music->isPlaying();
    // Comes after the test above, which needs the old value, and before PlayMusic, which returns
    // at once while this is false.
    sounds->soundEnabled = true;
    if (!alreadyPlaying) {
        sounds->PlayMusic();
    }
}
