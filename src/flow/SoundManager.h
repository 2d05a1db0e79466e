#pragma once

#include "engine/AudioSource.h"
#include "engine/AudioTypes.h"
#include "engine/Ref.h"
#include "framework/Singleton.h"

// Plays the game's sounds, and is silent while sound is off. The first one created survives scene changes;
// the copy a reloaded scene brings destroys itself before it starts. The game reaches the survivor through
// instance(), which for this manager is its own reference and not a search of the loaded scenes.
class SoundManager final : public Kestrel::Pattern::Singleton<SoundManager> {
  public:
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> effectsSource;
    // Played once, when the surviving manager starts.
    engine::AudioClipRef gameLaunchSound;
    engine::AudioClipRef winSound;
    engine::AudioClipRef loseSound;
    // When false no sound and no music start.
    bool soundEnabled = true;

    // The surviving sound manager, or null before one was created.
    static SoundManager* instance();

    // Plays the clip once on the effects source; sounds may overlap.
    void PlaySound(const engine::AudioClipRef& clip);
    void PlayWinSound();
    void PlayLoseSound();

  private:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

    // Set on the copy that found a survivor: it never starts.
    bool duplicate_ = false;
    static inline engine::Ref<SoundManager> survivor_;
};
