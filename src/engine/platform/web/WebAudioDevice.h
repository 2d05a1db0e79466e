#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPump.h"

namespace engine {

class AudioMixer;
class Log;

// The game's sound through Web Audio. Browsers start a page's sound only after a touch, so the sound output
// is made in the first touch's handler; until then (and while the browser gives no sound at all) the mixer is
// pulled silently on the frame clock, as the null device does, and voices start and end in step with the
// game. The browser pulls the
// mixer on the page's one thread, between frames, so it never meets the game halfway through a change.
class WebAudioDevice final : public AudioDevice {
  public:
    // Frames the browser asks for at a time: about 43 ms at the mixer's rate, which busy phones keep up with.
    static constexpr int BUFFER_FRAMES = 2048;

    WebAudioDevice(std::shared_ptr<AudioMixer> mixer, Log& log);
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    bool available() const override;
    void Advance(double unscaledDeltaTime) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }

    // Fills the browser's buffer; called from the page.
    void Fill(int frames);

  private:
    std::shared_ptr<AudioMixer> mixer_;
    AudioPump silentPump_;
    std::vector<float> buffer_;
    bool hasWebAudio_ = false;
    bool paused_ = false;
};

}  // namespace engine
