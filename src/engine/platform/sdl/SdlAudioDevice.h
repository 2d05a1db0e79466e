#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPump.h"

namespace engine {

class AudioMixer;
class Log;

// Plays the mixer through SDL: float stereo at the mixer rate, pulled by SDL's audio thread. When no device
// can be opened, or the one in use goes away, it logs a warning and carries on silently, pulling the mixer in
// Advance instead, so the game runs the same without a sound card.
class SdlAudioDevice final : public AudioDevice {
  public:
    // The log is borrowed and must outlive the device.
    SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool available() const override { return device_ != 0; }
    void Advance(double unscaledDeltaTime) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }

  private:
    void FallBackToSilence(const char* reason);
    void CloseDevice();

    std::shared_ptr<AudioMixer> mixer_;
    Log& log_;
    AudioPump silentPump_;
    // SDL's device number; 0 while playing silently.
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    bool paused_ = false;
};

}  // namespace engine
