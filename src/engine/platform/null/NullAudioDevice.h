#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPump.h"

namespace engine {

class AudioMixer;

// No sound output: headless runs and tests. The mixer is pulled in Advance, on the game's clock, so a run
// plays its sounds through in simulated time; tests may also call the mixer's Mix themselves.
class NullAudioDevice final : public AudioDevice {
  public:
    explicit NullAudioDevice(std::shared_ptr<AudioMixer> mixer);

    bool available() const override { return false; }
    void Advance(double unscaledDeltaTime) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }

  private:
    AudioPump pump_;
    bool paused_ = false;
};

}  // namespace engine
