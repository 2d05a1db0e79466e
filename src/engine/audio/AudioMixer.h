#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioTypes.h"
#include "engine/base/RecordHistory.h"

namespace engine {

// Mixes the playing voices into interleaved stereo. The game calls everything except Mix from its own thread;
// the audio device calls Mix from its thread. Mix holds the lock only to copy voice state in and out, never
// allocates, and never drops the last reference to a clip: finished voices are let go on the game thread.
class AudioMixer final {
  public:
    // Enough for every sound of a busy moment; a request beyond it is dropped and recorded as not heard.
    static constexpr int MAX_VOICES = 32;
    // Every start of music, stop, volume change and mute glides over at least this long, so nothing clicks.
    static constexpr double CLICK_FADE_SECONDS = 0.005;
    static constexpr double MUSIC_CROSSFADE_SECONDS = 0.3;
    static constexpr std::size_t RECORD_CAPACITY = 1024;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Volumes are clamped to 0..1. A null clip plays nothing and is not recorded.
    void PlayOneShot(const AudioClipRef& clip, float volume = 1.0f);
    VoiceId Play(const AudioClipRef& clip, float volume = 1.0f, bool loop = false);
    // Fades the voice out over CLICK_FADE_SECONDS; unknown or finished voices are ignored.
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);
    // True from Play until the voice has ended or finished fading out.
    bool IsPlaying(VoiceId voice) const;

    // Loops `clip` as the music, cross-fading from the music before it. Asking for the track that is already
    // playing only changes its volume, so moving between screens with the same music does not restart it.
    VoiceId PlayMusic(const AudioClipRef& clip, float volume = 1.0f,
                      double crossfadeSeconds = MUSIC_CROSSFADE_SECONDS);
    void StopMusic(double fadeSeconds = MUSIC_CROSSFADE_SECONDS);
    VoiceId music() const;

    // Muting silences the output but voices go on playing underneath, so music is in step when sound returns.
    void SetMuted(bool muted);
    bool muted() const;
    void SetMasterVolume(float volume);
    float masterVolume() const;

    int activeVoiceCount() const;
    // The most recent requests, oldest first (at most RECORD_CAPACITY).
    std::vector<AudioPlayRecord> records() const;
    // How many play requests there have been; the next request gets this plus one as its sequence number.
    std::uint64_t requestCount() const;

    // Overwrites `frames` frames of interleaved stereo with the mix of every voice, soft-limited to -1..1.
    void Mix(float* interleavedStereo, int frames);

  private:
    enum class VoiceState : std::uint8_t { Free, Playing, Finished };

    struct Voice {
        VoiceState state = VoiceState::Free;
        VoiceId id;
        AudioClipRef clip;
        bool loop = false;
        // Set by the game thread.
        float volume = 0.0f;
        bool stopping = false;
        float gainStepPerFrame = 0.0f;
        // Advanced by the mixing thread.
        std::size_t position = 0;
        float gain = 0.0f;
    };

    // Holds the lock for a game-thread call; clips of voices that ended are released after the lock is let
    // go.
    class GameThreadAccess;

    VoiceId StartVoice(const AudioClipRef& clip, float volume, bool loop, bool fadeIn,
                       float gainStepPerFrame);
    void RecordRequest(const AudioClipRef& clip, float volume, bool started);
    // The slot of a voice that is still playing, or MAX_VOICES when there is none.
    std::size_t PlayingSlot(VoiceId voice) const;
    Voice* FindPlaying(VoiceId voice);
    void ReleaseFinished(std::array<AudioClipRef, MAX_VOICES>& released);

    mutable std::mutex mutex_;
    std::array<Voice, MAX_VOICES> voices_;
    std::uint64_t lastVoiceId_ = 0;
    VoiceId music_;
    bool muted_ = false;
    float masterVolume_ = 1.0f;
    float masterGain_ = 1.0f;
    std::uint64_t requestCount_ = 0;
    RecordHistory<AudioPlayRecord> records_{RECORD_CAPACITY};
};

}  // namespace engine
