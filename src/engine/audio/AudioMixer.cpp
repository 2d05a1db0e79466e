/*
 * Runs a fixed table of voices that a game thread and a mixing thread share under one mutex. After
 * a start, game calls only set a voice's volume, stop flag and gain step, and Mix moves its
 * position and gain accordingly. A slot goes from Free to Playing in StartVoice, to Finished in
 * Mix, and back to Free in the next call that takes GameThreadAccess. That split is what lets Mix
 * render without holding the lock.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Gives the per-frame step that crosses the whole 0..1 gain range in `seconds`: 0.3 s is 14400
// frames, so 1/14400, and anything under 0.005 s is raised to 240 frames. Smaller changes finish
// proportionally sooner.
float GainStepFor(double seconds) {
    const double glide = std::max(seconds, AudioMixer::CLICK_FADE_SECONDS);
    return static_cast<float>(1.0 / (glide * MIXER_SAMPLE_RATE));
}

const float CLICK_FADE_STEP = GainStepFor(AudioMixer::CLICK_FADE_SECONDS);

// NaN would pass through std::clamp and spread into the mix, so a non-finite volume, infinity
// included, becomes silence.
float ClampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// min and max stop the last step exactly on the target; MixVoice relies on this when it compares
// the gain with 0.
float StepToward(float current, float target, float step) {
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

// Leaves quiet signals untouched and bends loud ones smoothly towards full scale, so that many sounds at once
// get squeezed instead of clipping hard.
float SoftLimit(float sample) {
    constexpr float knee = 0.8f;
    const float magnitude = std::abs(sample);
    if (magnitude <= knee) {
        return sample;
    }
    // The curve leaves the knee with slope 1, so there is no kink, and flattens towards full
    // scale: a magnitude of 1.0 becomes about 0.95.
    const float limited = knee + (1.0f - knee) * std::tanh((magnitude - knee) / (1.0f - knee));
    return std::copysign(limited, sample);
}

}  // namespace

class AudioMixer::GameThreadAccess {
  public:
    explicit GameThreadAccess(AudioMixer& mixer) : lock_(mixer.mutex_) { mixer.ReleaseFinished(released_); }

  private:
    // Declared first so that it is destroyed last, after the lock.
    std::array<AudioClipRef, MAX_VOICES> released_;
    std::lock_guard<std::mutex> lock_;
};

void AudioMixer::ReleaseFinished(std::array<AudioClipRef, MAX_VOICES>& released) {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.state == VoiceState::Finished) {
            // Moving the clip out leaves a possible last release to the caller's array, which
            // outlives the lock, so Mix does not wait on the mutex while a clip is destroyed.
            released[i] = std::move(voice.clip);
            voice = Voice{};
        }
    }
}

void AudioMixer::PlayOneShot(const AudioClipRef& clip, float volume) {
    Play(clip, volume, false);
}

VoiceId AudioMixer::Play(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip) {
        return {};
    }
    GameThreadAccess access(*this);
    // Starts at full volume to keep the clip's attack; the step only matters for later volume
    // changes.
    return StartVoice(clip, ClampVolume(volume), loop, false, CLICK_FADE_STEP);
}

// The caller must hold the mutex and pass a non-null clip and a clamped volume. An empty clip is
// refused because MixVoice reads a sample before it checks for the end. Ids count up from 1, which
// keeps 0 for no voice.
VoiceId AudioMixer::StartVoice(const AudioClipRef& clip, float volume, bool loop, bool fadeIn,
                               float gainStepPerFrame) {
    const auto free = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return voice.state == VoiceState::Free; });
    const bool started = free != voices_.end() && clip->frameCount() > 0;
    RecordRequest(clip, volume, started);
    if (!started) {
        return {};
    }
    *free = Voice{.state = VoiceState::Playing,
                  .id = VoiceId{++lastVoiceId_},
                  .clip = clip,
                  .loop = loop,
                  .volume = volume,
                  .stopping = false,
                  .gainStepPerFrame = gainStepPerFrame,
                  .position = 0,
                  .gain = fadeIn ? 0.0f : volume};
    return free->id;
}

// Judges audibility once, from the master volume that was set and not from the gain still gliding
// towards it; a later unmute does not alter the record.
void AudioMixer::RecordRequest(const AudioClipRef& clip, float volume, bool started) {
    ++requestCount_;
    const bool audible = started && !muted_ && volume * masterVolume_ > 0.0f;
    records_.Add({clip->name(), audible, requestCount_});
}

std::size_t AudioMixer::PlayingSlot(VoiceId voice) const {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& candidate) {
        return voice.valid() && candidate.state == VoiceState::Playing && candidate.id == voice;
    });
    return static_cast<std::size_t>(found - voices_.begin());
}

AudioMixer::Voice* AudioMixer::FindPlaying(VoiceId voice) {
    const std::size_t slot = PlayingSlot(voice);
    return slot < voices_.size() ? &voices_[slot] : nullptr;
}

void AudioMixer::Stop(VoiceId voice) {
    GameThreadAccess access(*this);
    if (Voice* found = FindPlaying(voice)) {
        // Only the target changes here: Mix fades the gain to 0 and then marks the voice Finished,
        // so a voice at 0.5 is gone after about 120 frames.
        found->stopping = true;
        found->gainStepPerFrame = CLICK_FADE_STEP;
    }
}

void AudioMixer::StopAll() {
    GameThreadAccess access(*this);
    for (Voice& voice : voices_) {
        if (voice.state == VoiceState::Playing) {
            voice.stopping = true;
            voice.gainStepPerFrame = CLICK_FADE_STEP;
        }
    }
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    GameThreadAccess access(*this);
    if (Voice* found = FindPlaying(voice)) {
        // The gain follows at the step the voice already has, so music started with a 0.3 s
        // cross-fade glides slowly here too. A stopping voice goes on fading regardless.
        found->volume = ClampVolume(volume);
    }
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return PlayingSlot(voice) < voices_.size();
}

VoiceId AudioMixer::PlayMusic(const AudioClipRef& clip, float volume, double crossfadeSeconds) {
    if (!clip) {
        return {};
    }
    GameThreadAccess access(*this);
    Voice* current = FindPlaying(music_);
    // Nothing clears a stop flag, so a track that is already fading out is not revived: the same
    // clip starts again as a new voice.
    if (current && !current->stopping && current->clip == clip) {
        RecordRequest(clip, ClampVolume(volume), true);
        current->volume = ClampVolume(volume);
        return music_;
    }
    const float step = GainStepFor(crossfadeSeconds);
    // Both voices fade at the same step and overlap, so a change of music occupies a second slot
    // until the old voice has ended.
    if (current) {
        current->stopping = true;
        current->gainStepPerFrame = step;
    }
    music_ = StartVoice(clip, ClampVolume(volume), true, true, step);
    return music_;
}

void AudioMixer::StopMusic(double fadeSeconds) {
    GameThreadAccess access(*this);
    if (Voice* current = FindPlaying(music_)) {
        current->stopping = true;
        current->gainStepPerFrame = GainStepFor(fadeSeconds);
    }
    // Cleared at once although the voice is still fading: music() reports nothing from here on,
    // and PlayMusic with the same clip starts a fresh voice.
    music_ = {};
}

VoiceId AudioMixer::music() const {
    std::lock_guard lock(mutex_);
    return PlayingSlot(music_) < voices_.size() ? music_ : VoiceId{};
}

void AudioMixer::SetMuted(bool muted) {
    GameThreadAccess access(*this);
    muted_ = muted;
}

bool AudioMixer::muted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

void AudioMixer::SetMasterVolume(float volume) {
    GameThreadAccess access(*this);
    masterVolume_ = ClampVolume(volume);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

int AudioMixer::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
        return voice.state == VoiceState::Playing;
    }));
}

std::vector<AudioPlayRecord> AudioMixer::records() const {
    std::lock_guard lock(mutex_);
    return {records_.entries().begin(), records_.entries().end()};
}

std::uint64_t AudioMixer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requestCount_;
}

namespace {

// What the mixing thread needs of one voice, copied under the lock and mixed outside it. The clip stays alive
// because only the game thread frees voices, and only once they are marked finished.
struct VoiceMix {
    std::size_t slot = 0;
    const float* samples = nullptr;
    std::size_t frameCount = 0;
    std::size_t position = 0;
    float gain = 0.0f;
    float target = 0.0f;
    float gainStep = 0.0f;
    bool loop = false;
    bool stopping = false;
    bool finished = false;
};

// Adds one voice into the left channel of `out`, which Mix uses as a mono accumulator.
void MixVoice(VoiceMix& voice, float* out, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        voice.gain = StepToward(voice.gain, voice.target, voice.gainStep);
        out[2 * frame] += voice.samples[voice.position] * voice.gain;
        // The end is checked right after the read, so position is a valid index again for the next
        // frame or the next Mix call.
        if (++voice.position == voice.frameCount) {
            if (!voice.loop) {
                voice.finished = true;
                return;
            }
            voice.position = 0;
        }
        // Only a stopping voice ends at zero gain; one merely turned down to 0 keeps moving.
        if (voice.stopping && voice.gain == 0.0f) {
            voice.finished = true;
            return;
        }
    }
}

}  // namespace

void AudioMixer::Mix(float* interleavedStereo, int frames) {
    if (interleavedStereo == nullptr || frames <= 0) {
        return;
    }
    std::array<VoiceMix, MAX_VOICES> mixes;
    std::size_t mixCount = 0;
    float masterGain = 0.0f;
    float masterTarget = 0.0f;
    {
        std::lock_guard lock(mutex_);
        for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
            const Voice& voice = voices_[slot];
            if (voice.state != VoiceState::Playing) {
                continue;
            }
            mixes[mixCount++] = VoiceMix{.slot = slot,
                                         .samples = voice.clip->samples().data(),
                                         .frameCount = voice.clip->frameCount(),
                                         .position = voice.position,
                                         .gain = voice.gain,
                                         .target = voice.stopping ? 0.0f : voice.volume,
                                         .gainStep = voice.gainStepPerFrame,
                                         .loop = voice.loop,
                                         .stopping = voice.stopping};
        }
        masterGain = masterGain_;
        masterTarget = muted_ ? 0.0f : masterVolume_;
    }

    std::fill(interleavedStereo, interleavedStereo + 2 * static_cast<std::size_t>(frames), 0.0f);
    for (std::size_t i = 0; i < mixCount; ++i) {
        MixVoice(mixes[i], interleavedStereo, frames);
    }
    for (int frame = 0; frame < frames; ++frame) {
        masterGain = StepToward(masterGain, masterTarget, CLICK_FADE_STEP);
        const float sample = SoftLimit(interleavedStereo[2 * frame] * masterGain);
        interleavedStereo[2 * frame] = sample;
        interleavedStereo[2 * frame + 1] = sample;
    }

    // Only position, gain and the end are written back, so a volume or stop set during rendering
    // survives and acts in the next block. The slots still hold the same voices, because game
    // calls free only Finished ones.
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < mixCount; ++i) {
        Voice& voice = voices_[mixes[i].slot];
        voice.position = mixes[i].position;
        voice.gain = mixes[i].gain;
        if (mixes[i].finished) {
            // The clip stays in the slot: dropping it here could destroy it on the mixing thread.
            voice.state = VoiceState::Finished;
        }
    }
    masterGain_ = masterGain;
}

}  // namespace engine
