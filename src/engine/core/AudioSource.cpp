/*
 * Plays a clip as a single voice on the engine's mixer and keeps its id, so that volume, mute and
 * stop can reach it. Play replaces the voice before it; one-shots keep no id, so Stop and later
 * volume changes here do not address them.
 */
#include "engine/core/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    // Negative volumes become 0; no upper limit is applied here.
    volume_ = volume < 0.0f ? 0.0f : volume;
    engine().audio().SetVolume(voice_, EffectiveVolume(1.0f));
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    engine().audio().SetVolume(voice_, EffectiveVolume(1.0f));
}

void AudioSource::Play() {
    Stop();
    if (clip) {
        voice_ = engine().audio().Play(clip, EffectiveVolume(1.0f), loop);
    }
}

void AudioSource::Stop() {
    if (voice_.valid()) {
        engine().audio().Stop(voice_);
        voice_ = {};
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    engine().audio().PlayOneShot(oneShot, EffectiveVolume(volumeScale));
}

bool AudioSource::isPlaying() const {
    return voice_.valid() && engine().audio().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
