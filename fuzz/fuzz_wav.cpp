// A WAV sound file through the engine's decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AudioClipLoadResult result = engine::WavDecoder::Decode(std::span(data, size), "sound");
    // Exactly one of a clip and a reason.
    if (result.ok() == !result.error.empty()) {
        std::abort();
    }
    return 0;
}
