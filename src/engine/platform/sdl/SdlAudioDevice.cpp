#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Small enough for a tap to sound at once (about 11 ms), large enough not to starve on a busy phone.
constexpr Uint16 BUFFER_FRAMES = 512;

void SDLCALL FillFromMixer(void* mixer, Uint8* stream, int length) {
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, Log& log)
    : mixer_(std::move(mixer)), log_(log), silentPump_(mixer_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        FallBackToSilence("could not start SDL audio");
        return;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = MIXER_SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = FillFromMixer;
    wanted.userdata = mixer_.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts for us when the hardware wants another format or rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        FallBackToSilence("could not open a sound device");
        return;
    }
    log_.Info(std::string("Audio: playing through the '") + SDL_GetCurrentAudioDriver() + "' driver");
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    CloseDevice();
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::FallBackToSilence(const char* reason) {
    log_.Warning(std::string("Audio: ") + reason + " (" + SDL_GetError() + "); the game plays without sound");
}

void SdlAudioDevice::CloseDevice() {
    if (device_ != 0) {
        // Waits for a callback in progress, so the mixer is not touched from SDL's thread after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void SdlAudioDevice::Advance(double unscaledDeltaTime) {
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        CloseDevice();
        FallBackToSilence("the sound device was lost");
    }
    if (device_ == 0 && !paused_) {
        silentPump_.Advance(unscaledDeltaTime);
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }
}

}  // namespace engine
