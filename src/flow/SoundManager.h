#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

// Plays the game's sounds and music, and is silent while sound is off. The first one created survives scene
// changes; the copy a reloaded scene brings destroys itself before it starts. The game reaches the survivor
// through instance(), which for this manager is its own reference and not a search of the loaded scenes.
//
// When the survivor starts, the player's stored switches take effect, so a player who turned sound off hears
// neither the launch jingle nor the music. With sound on, the music starts once the jingle has rung out.
class SoundManager final : public Kestrel::Pattern::Singleton<SoundManager> {
  public:
    // Loops its clip as the background music.
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> effectsSource;
    // Played once, when the surviving manager starts.
    engine::AudioClipRef gameLaunchSound;
    engine::AudioClipRef winSound;
    engine::AudioClipRef loseSound;
    // Three layers merging into a candy layer, and a finished cake.
    engine::AudioClipRef mergeSound;
    engine::AudioClipRef cakeCompleteSound;
    // When false no sound and no music start.
    bool soundEnabled = true;

    // The surviving sound manager, or null before one was created.
    static SoundManager* instance();

    // Plays the clip once on the effects source; sounds may overlap.
    void PlaySound(const engine::AudioClipRef& clip);
    void PlayWinSound();
    void PlayLoseSound();
    void PlayMergeSound();
    void PlayCakeCompleteSound();
    // Starts the music from its beginning, unmuted, when sound is on.
    void PlayMusic();
    // Stops and mutes the music, whether sound is on or not.
    void StopMusic();
    // The volume of everything the game plays, 0 to 1.
    void ChangeMasterVolume(float value);

  private:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

    // Set on the copy that found a survivor: it never starts.
    bool duplicate_ = false;
    static inline engine::Ref<SoundManager> survivor_;
};
