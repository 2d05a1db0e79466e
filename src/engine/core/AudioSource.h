#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip through the engine's mixer from a game object. Its own mute and volume apply to what it plays
// from then on; the mixer's master mute applies to everything.
class AudioSource : public Component {
  public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;

  private:
    void OnEnable() override;
    void OnDisable() override;
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceId voice_;
};

}  // namespace engine
