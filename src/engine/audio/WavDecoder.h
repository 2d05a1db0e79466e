#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioTypes.h"

namespace engine {

// Reads RIFF/WAVE sound files: integer PCM of 8, 16, 24 or 32 bits or float of 32 or 64 bits, mono or stereo,
// 8 to 192 kHz. Stereo is averaged to mono and the result resampled to the mixer rate. Bad input gives an
// error saying what is wrong, prefixed with the file's name.
class WavDecoder final {
  public:
    WavDecoder() = delete;

    static constexpr int MIN_SAMPLE_RATE = 8000;
    static constexpr int MAX_SAMPLE_RATE = 192000;

    // `name` names the clip and prefixes the error messages.
    static AudioClipLoadResult Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    // The clip is named after the file without its extension.
    static AudioClipLoadResult LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
