/*
 * Plays clips of known level through an AudioMixer and inspects the mixed samples, the voice
 * bookkeeping and the play records. Most clips hold one constant value, so the output level is the
 * sum of value times volume, and a fade shows up as a slope. MixLeft both fetches output and moves
 * the mixer forward in time, so some calls to it exist only to let a fade finish or a clip run
 * out. The last test runs mixing on a second thread while the first one issues requests.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr int CLICK_FADE_FRAMES = static_cast<int>(AudioMixer::CLICK_FADE_SECONDS * MIXER_SAMPLE_RATE);

AudioClipRef ConstantClip(const char* name, float value, std::size_t frames) {
    return AudioClip::Create(name, SampleBuffer(frames, value));
}

// Mixes `frames` frames and returns the left channel, checking on the way that right matches it.
std::vector<float> MixLeft(AudioMixer& mixer, int frames) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames), -7.0f);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        left[static_cast<std::size_t>(i)] = stereo[2 * i];
    }
    return left;
}

// Measures how abruptly a signal moves, which is how the tests tell a glide from a click. Fewer
// than two samples give 0.
float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(AudioMixerTest, QuietVoicesAddUpExactlyAndLoudOnesAreLimited) {
    AudioMixer mixer;
    mixer.Play(ConstantClip("a", 0.2f, 1000), 1.0f, true);
    mixer.Play(ConstantClip("b", 0.6f, 1000), 0.5f, true);
    // 0.2 * 1.0 + 0.6 * 0.5 = 0.5. The check includes the first frame, so these voices start at
    // full level without a fade-in.
    for (const float sample : MixLeft(mixer, 256)) {
        ASSERT_FLOAT_EQ(sample, 0.5f);
    }

    AudioMixer loud;
    const AudioClipRef full = ConstantClip("full", 1.0f, 1000);
    for (int i = 0; i < 8; ++i) {
        loud.Play(full, 1.0f, true);
    }
    // Eight full-scale voices add up to 8, which has to come out just below or at 1.
    const std::vector<float> limited = MixLeft(loud, 256);
    EXPECT_LE(*std::max_element(limited.begin(), limited.end()), 1.0f);
    EXPECT_GT(limited.front(), 0.95f);

    AudioMixer negative;
    negative.Play(ConstantClip("low", -1.0f, 1000), 1.0f, true);
    negative.Play(ConstantClip("low", -1.0f, 1000), 1.0f, true);
    const float pair = MixLeft(negative, 1).front();
    EXPECT_LT(pair, -0.95f);
    EXPECT_GE(pair, -1.0f);
}

TEST(AudioMixerTest, OneShotEndsAndFreesItsVoice) {
    AudioMixer mixer;
    AudioClipRef clip = ConstantClip("tap", 0.5f, 100);
    const VoiceId voice = mixer.Play(clip);
    ASSERT_TRUE(voice.valid());
    EXPECT_TRUE(mixer.IsPlaying(voice));

    const std::vector<float> out = MixLeft(mixer, 256);
    // Frame 99 is the last of the 100 in the clip, and the silence must begin on the very next
    // one.
    EXPECT_FLOAT_EQ(out[99], 0.5f);
    EXPECT_TRUE(std::all_of(out.begin() + 100, out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.activeVoiceCount(), 0);

    // Every slot can be taken again, and the finished voice no longer holds the clip.
    const AudioClipRef other = ConstantClip("other", 0.1f, 10);
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) {
        EXPECT_TRUE(mixer.Play(other).valid()) << "voice " << i;
    }
    // Checked after the slots are taken again, when no voice can still refer to the first clip.
    // The play record is not a holder either, or the count would be above 1.
    EXPECT_EQ(clip.use_count(), 1);
    // With every slot taken the request gets an invalid id, yet it is still recorded, as
    // inaudible.
    EXPECT_FALSE(mixer.Play(other).valid());
    EXPECT_FALSE(mixer.records().back().audible);
}

TEST(AudioMixerTest, VoiceOutlivesTheCallersHandleToItsClip) {
    AudioMixer mixer;
    // The only handle here is a temporary that is gone after this statement, so the voice must own
    // a share of the clip.
    mixer.PlayOneShot(ConstantClip("dropped", 0.25f, 300));
    const std::vector<float> out = MixLeft(mixer, 300);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
}

TEST(AudioMixerTest, StopAndVolumeChangesGlideInsteadOfJumping) {
    constexpr float LEVEL = 0.8f;
    // A change over the full level, spread over the fade, moves this much per frame; the extra 1%
    // allows for rounding.
    const float allowedStep = LEVEL / static_cast<float>(CLICK_FADE_FRAMES) * 1.01f;
    AudioMixer mixer;
    const VoiceId held = mixer.Play(ConstantClip("hum", LEVEL, 2000), 1.0f, true);
    MixLeft(mixer, 64);

    mixer.SetVolume(held, 0.25f);
    const std::vector<float> quieter = MixLeft(mixer, 512);
    EXPECT_LE(LargestStep(quieter), allowedStep);
    EXPECT_FLOAT_EQ(quieter.back(), LEVEL * 0.25f);

    mixer.SetVolume(held, 1.0f);
    MixLeft(mixer, 512);
    mixer.Stop(held);
    // Stop only begins the fade, so the voice counts as playing until that has been mixed.
    EXPECT_TRUE(mixer.IsPlaying(held));
    std::vector<float> stopping = MixLeft(mixer, 512);
    // Puts the level before the stop in front, so that a jump on the first mixed frame is measured
    // too. Frame i then sits at index i + 1, which is why the silence check below starts one later
    // than in the mute test.
    stopping.insert(stopping.begin(), LEVEL);
    EXPECT_LE(LargestStep(stopping), allowedStep);
    EXPECT_GT(stopping[1], LEVEL * 0.9f);
    EXPECT_TRUE(std::all_of(stopping.begin() + CLICK_FADE_FRAMES + 2, stopping.end(),
                            [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.IsPlaying(held));
}

TEST(AudioMixerTest, StopAllFadesEveryVoice) {
    AudioMixer mixer;
    mixer.Play(ConstantClip("a", 0.3f, 1000), 1.0f, true);
    mixer.PlayMusic(ConstantClip("music", 0.3f, 1000), 1.0f, 0.0);
    MixLeft(mixer, 512);
    mixer.StopAll();
    const std::vector<float> out = MixLeft(mixer, 512);
    EXPECT_GT(out.front(), 0.5f);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(mixer.activeVoiceCount(), 0);
    EXPECT_FALSE(mixer.music().valid());
}

TEST(AudioMixerTest, MuteSilencesOutputAndMarksLaterRequestsInaudible) {
    AudioMixer mixer;
    const AudioClipRef clip = ConstantClip("loop", 0.5f, 1000);
    mixer.Play(clip, 1.0f, true);
    MixLeft(mixer, 64);

    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.muted());
    mixer.PlayOneShot(clip);
    const std::vector<float> muted = MixLeft(mixer, 1024);
    // The loop and the one-shot, both at 0.5, can add up to 1.0, so the bound is a full-scale fade
    // plus 1%.
    EXPECT_LE(LargestStep(muted), 1.01f / CLICK_FADE_FRAMES);
    EXPECT_TRUE(
        std::all_of(muted.begin() + CLICK_FADE_FRAMES + 1, muted.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.records().back().audible);

    mixer.SetMuted(false);
    mixer.PlayOneShot(clip);
    EXPECT_TRUE(mixer.records().back().audible);
    // 1024 frames outlast the 1000-frame one-shot, leaving only the loop's 0.5.
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1024).back(), 0.5f);
}

TEST(AudioMixerTest, RecordsTellWhetherEachRequestCouldBeHeard) {
    struct Case {
        const char* what;
        bool muted;
        float masterVolume;
        float volume;
        std::size_t frames;
        bool audible;
    };
    const Case cases[] = {
        {"plain", false, 1.0f, 1.0f, 100, true},           {"quiet but on", false, 0.1f, 0.1f, 100, true},
        {"muted", true, 1.0f, 1.0f, 100, false},           {"zero volume", false, 1.0f, 0.0f, 100, false},
        {"master at zero", false, 0.0f, 1.0f, 100, false}, {"empty clip", false, 1.0f, 1.0f, 0, false},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.SetMuted(c.muted);
        mixer.SetMasterVolume(c.masterVolume);
        // An ordinary request comes first, so that the one under test must be the second record,
        // with sequence 2.
        mixer.PlayOneShot(ConstantClip("first", 0.5f, 10));
        mixer.Play(ConstantClip("clip", 0.5f, c.frames), c.volume);
        const std::vector<AudioPlayRecord> records = mixer.records();
        ASSERT_EQ(records.size(), 2u) << c.what;
        EXPECT_EQ(records[1].clipName, "clip") << c.what;
        EXPECT_EQ(records[1].audible, c.audible) << c.what;
        EXPECT_EQ(records[1].sequence, 2u) << c.what;
        EXPECT_EQ(mixer.requestCount(), 2u) << c.what;
    }
}

TEST(AudioMixerTest, RecordsKeepTheMostRecentRequests) {
    AudioMixer mixer;
    const AudioClipRef clip = ConstantClip("tick", 0.1f, 1);
    const std::size_t requests = AudioMixer::RECORD_CAPACITY + 5;
    for (std::size_t i = 0; i < requests; ++i) {
        mixer.PlayOneShot(clip);
        // One frame finishes the one-frame clip and frees its voice before the next request.
        MixLeft(mixer, 1);
    }
    const std::vector<AudioPlayRecord> records = mixer.records();
    ASSERT_EQ(records.size(), AudioMixer::RECORD_CAPACITY);
    // Sequences start at 1, and the five requests beyond the capacity push out 1 to 5.
    EXPECT_EQ(records.front().sequence, 6u);
    EXPECT_EQ(records.back().sequence, requests);
}

TEST(AudioMixerTest, MusicLoopsAcrossTheEndOfItsClip) {
    SampleBuffer ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // The ramp stays below 0.5, a level the mixer passes unchanged, and its differing values
        // give away a wrong read position.
        ramp[i] = static_cast<float>(i) / 200.0f;
    }
    AudioMixer mixer;
    mixer.PlayMusic(AudioClip::Create("ramp", ramp), 1.0f, 0.0);
    const std::vector<float> out = MixLeft(mixer, 2000);
    // Skips any fade at the start. After that frame 250 must equal ramp[50], as the clip repeats
    // every 100 frames.
    for (std::size_t frame = 2 * CLICK_FADE_FRAMES; frame < out.size(); ++frame) {
        ASSERT_FLOAT_EQ(out[frame], ramp[frame % ramp.size()]) << "frame " << frame;
    }
}

TEST(AudioMixerTest, NewMusicCrossFadesAndTheSameMusicKeepsPlaying) {
    constexpr double CROSSFADE = 0.01;
    const AudioClipRef first = ConstantClip("first", 0.5f, 1000);
    const AudioClipRef second = ConstantClip("second", 0.2f, 1000);
    AudioMixer mixer;
    const VoiceId firstVoice = mixer.PlayMusic(first, 1.0f, CROSSFADE);
    MixLeft(mixer, 1024);

    // Asking for the clip that is already playing returns the same voice and only changes its
    // volume, here to 0.5 * 0.5 = 0.25.
    EXPECT_EQ(mixer.PlayMusic(first, 0.5f, CROSSFADE), firstVoice);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1024).back(), 0.25f);

    const VoiceId secondVoice = mixer.PlayMusic(second, 1.0f, CROSSFADE);
    EXPECT_NE(secondVoice, firstVoice);
    EXPECT_EQ(mixer.music(), secondVoice);
    std::vector<float> fade = MixLeft(mixer, 1024);
    fade.insert(fade.begin(), 0.25f);
    const auto crossfadeFrames = static_cast<std::size_t>(CROSSFADE * MIXER_SAMPLE_RATE);
    // At 48000 frames per second the crossfade lasts 480. A level above 0.1 at its middle shows
    // that the two clips overlap and leave no gap.
    EXPECT_GT(fade[crossfadeFrames / 2], 0.1f);
    EXPECT_LE(LargestStep(fade), 0.001f);
    EXPECT_FLOAT_EQ(fade.back(), 0.2f);
    EXPECT_FALSE(mixer.IsPlaying(firstVoice));
    EXPECT_EQ(mixer.activeVoiceCount(), 1);

    mixer.StopMusic(CROSSFADE);
    // The music id is given up at once, while the sound itself still fades out.
    EXPECT_FALSE(mixer.music().valid());
    EXPECT_EQ(MixLeft(mixer, 1024).back(), 0.0f);
}

TEST(AudioMixerTest, GameThreadCallsAreSafeWhileTheDeviceMixes) {
    AudioMixer mixer;
    std::atomic<bool> running{true};
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        while (running) {
            mixer.Mix(buffer.data(), 256);
        }
    });
    for (int round = 0; round < 2000; ++round) {
        const VoiceId voice = mixer.Play(ConstantClip("busy", 0.1f, 64), 0.5f, round % 3 == 0);
        // Looping voices that are not stopped can fill the slots, so the voice may be an invalid
        // id here, and SetVolume and Stop have to accept that.
        mixer.SetVolume(voice, 0.2f);
        if (round % 5 == 0) {
            mixer.Stop(voice);
        }
        if (round % 100 == 0) {
            mixer.PlayMusic(ConstantClip("music", 0.1f, 500));
            mixer.SetMuted(round % 200 == 0);
        }
    }
    mixer.StopAll();
    // The fades progress only while the device thread mixes, so running must stay true until this
    // loop ends; clearing it earlier could leave the loop waiting for ever.
    while (mixer.activeVoiceCount() > 0) {
        std::this_thread::yield();
    }
    running = false;
    device.join();
    // One Play in each of 2000 rounds plus PlayMusic in rounds 0, 100, up to 1900. Requests that
    // got no voice count as well.
    EXPECT_EQ(mixer.requestCount(), 2000u + 20u);
}

}  // namespace
}  // namespace engine
