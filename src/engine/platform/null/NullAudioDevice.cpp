/*
 * Passes game time on to the pump; time spent paused is dropped, not caught up.
 */
#include "engine/platform/null/NullAudioDevice.h"

#include <utility>

namespace engine {

NullAudioDevice::NullAudioDevice(std::shared_ptr<AudioMixer> mixer) : pump_(std::move(mixer)) {}

void NullAudioDevice::Advance(double unscaledDeltaTime) {
    if (!paused_) {
        pump_.Advance(unscaledDeltaTime);
    }
}

}  // namespace engine
