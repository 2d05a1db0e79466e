/*
 * Opens the SDL audio device with a chosen driver and checks who moves the mixer on. With a
 * working driver SDL's own thread pulls the sound; without one the device warns and Advance does
 * the work by game time. The driver is picked through an environment variable, which has to be set
 * before the device is made.
 */
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// Picks SDL's audio driver for one test and puts the previous choice back afterwards.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            previous_ = previous;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        // Empty means there was nothing to put back, so the variable is removed.
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

  private:
    std::string previous_;
};

struct SdlAudioDeviceTest : ::testing::Test {
    SdlAudioDeviceTest() { log.AddSink(sink); }
    // The sink is declared after the log and is destroyed before it, so it has to be taken off the
    // log first.
    ~SdlAudioDeviceTest() override { log.RemoveSink(sink); }

    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    Log log;
    CapturingLogSink sink;
};

bool ContainsWarning(const CapturingLogSink& sink) {
    for (const LogEntry& entry : sink.entries()) {
        if (entry.level == LogLevel::Warning) {
            return true;
        }
    }
    return false;
}

TEST_F(SdlAudioDeviceTest, OpensTheDummyDriverAndItsThreadPullsTheMixer) {
    // Declared before the device, so the variable changes back only after the device is gone.
    ScopedAudioDriver driver("dummy");
    SdlAudioDevice device(mixer, log);
    ASSERT_TRUE(device.available());
    EXPECT_TRUE(sink.Contains("Audio: playing through the 'dummy' driver"));

    const VoiceId voice = mixer->Play(AudioClip::Create("blip", SampleBuffer(480, 0.1f)));
    // SDL's thread runs at the pace of real time; allow plenty for a slow machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Advance is not called here, so the voice can end only if SDL's thread pulls the mixer. The
    // deadline turns a stuck thread into a failure instead of an endless wait.
    while (mixer->IsPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceItWarnsAndPlaysOnSilently) {
    ScopedAudioDriver driver("no-such-driver");
    SdlAudioDevice device(mixer, log);
    EXPECT_FALSE(device.available());
    EXPECT_TRUE(ContainsWarning(sink));

    const VoiceId voice = mixer->Play(AudioClip::Create("blip", SampleBuffer(480, 0.1f)));
    device.SetPaused(true);
    // 0.1 s would finish this clip, as the same step does after the pause, so a voice still
    // playing shows that the pause held.
    device.Advance(0.1);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    device.SetPaused(false);
    device.Advance(0.1);
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
