#include "flow/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/SaveStore.h"
#include "flow/SettingsKeys.h"

namespace {

// The music comes in this long after the launch jingle has ended.
constexpr double MUSIC_AFTER_JINGLE_SECONDS = 0.3;

}  // namespace

SoundManager* SoundManager::instance() {
    return survivor_.get();
}

void SoundManager::Awake() {
    if (survivor_ && survivor_.id() != id()) {
        duplicate_ = true;
        engine().Destroy(gameObject());
        return;
    }
    survivor_ = this;
    engine().DontDestroyOnLoad(gameObject());
}

void SoundManager::Start() {
    if (duplicate_) {
        return;
    }
    // The panels apply the stored switches only when they start, which is after the jingle and maybe never
    // in a run; read here, they hold from the first sound on. The vibration switch comes with them so that
    // the first tap of a run does not buzz for a player who turned it off.
    engine::SaveStore& saves = engine().saves();
    soundEnabled = saves.GetBool(SettingsKeys::SOUND_STATUS, true);
    engine().haptics().SetEnabled(saves.GetBool(SettingsKeys::HAPTIC_STATUS, true));
    PlaySound(gameLaunchSound);
    if (soundEnabled) {
        const double jingle = gameLaunchSound ? gameLaunchSound->duration() : 0.0;
        Invoke("PlayMusic", jingle + MUSIC_AFTER_JINGLE_SECONDS, &SoundManager::PlayMusic);
    }
}

void SoundManager::OnDestroySpecific() {
    if (survivor_.id() == id()) {
        survivor_.Reset();
    }
}

void SoundManager::PlaySound(const engine::AudioClipRef& clip) {
    if (!soundEnabled || clip == nullptr) {
        return;
    }
    if (engine::AudioSource* effects = effectsSource.get()) {
        effects->PlayOneShot(clip);
    }
}

void SoundManager::PlayWinSound() {
    PlaySound(winSound);
}

void SoundManager::PlayLoseSound() {
    PlaySound(loseSound);
}

void SoundManager::PlayMergeSound() {
    PlaySound(mergeSound);
}

void SoundManager::PlayCakeCompleteSound() {
    PlaySound(cakeCompleteSound);
}

void SoundManager::PlayMusic() {
    engine::AudioSource* music = musicSource.get();
    if (!soundEnabled || music == nullptr) {
        return;
    }
    CancelInvoke("PlayMusic");
    music->SetMute(false);
    music->Play();
}

void SoundManager::StopMusic() {
    CancelInvoke("PlayMusic");
    if (engine::AudioSource* music = musicSource.get()) {
        music->Stop();
        music->SetMute(true);
    }
}

void SoundManager::ChangeMasterVolume(float value) {
    engine().audio().SetMasterVolume(value);
}
