/*
 * Checks that a device without real output still moves the mixer's voices on, by the game time
 * passed to Advance. Each test shares one mixer with the device, starts a clip and watches when
 * its voice ends.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/null/NullAudioDevice.h"

namespace engine {
namespace {

TEST(NullAudioDeviceTest, PlaysSoundsThroughOnTheGameClock) {
    auto mixer = std::make_shared<AudioMixer>();
    NullAudioDevice device(mixer);
    EXPECT_FALSE(device.available());
    // Exactly one second long: it must end on the 120th step of 1/120 s, not before.
    const VoiceId voice = mixer->Play(AudioClip::Create("second", SampleBuffer(MIXER_SAMPLE_RATE, 0.1f)));
    // After 119 steps 1/120 of the clip is left. Rounding samples up in each step would end it
    // early, and rounding down would leave it playing past step 120.
    for (int step = 0; step < 119; ++step) {
        device.Advance(1.0 / 120.0);
    }
    EXPECT_TRUE(mixer->IsPlaying(voice));
    device.Advance(1.0 / 120.0);
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST(NullAudioDeviceTest, PausedDeviceHoldsVoicesWhereTheyAre) {
    auto mixer = std::make_shared<AudioMixer>();
    NullAudioDevice device(mixer);
    const VoiceId voice = mixer->Play(AudioClip::Create("short", SampleBuffer(480, 0.1f)));
    device.SetPaused(true);
    device.Advance(1.0);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    device.SetPaused(false);
    // This short step is enough to finish the clip, so the whole second spent paused must have
    // consumed none of it.
    device.Advance(0.011);
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
