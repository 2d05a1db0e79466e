#include "flow/SoundManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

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
    soundEnabled = true;
    PlaySound(gameLaunchSound);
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
