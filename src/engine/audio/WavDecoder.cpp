/*
 * Turns the bytes of a RIFF/WAVE sound into a mono AudioClip at the mixer rate, or into a null
 * clip with an error text. Both entry points put a WavParser over a byte buffer and call Parse
 * once. Parse walks the chunks, which only records the format and where the samples lie, then
 * checks the format, and last decodes, averages and resamples. That order matters: the decoding
 * steps do no checks of their own and rely on the channel count, sample size and block align
 * having been accepted.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

namespace engine {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t BASIC_FORMAT_SIZE = 16;
// Reaches to the end of the 16-byte sub-format identifier that starts at offset 24: 24 + 16 = 40.
constexpr std::size_t EXTENSIBLE_FORMAT_SIZE = 40;

// Reads a little-endian value, so the bytes 44 AC give 0xAC44, or 44100. Neither this nor ReadU32
// nor HasTag checks bounds: the caller must have made sure of the length.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Each byte is widened to unsigned before its shift, as a byte of 0x80 or more moved up by 24
// would not fit a signed int.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

struct SampleFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

// What the chunk walk found. `data` points into the caller's buffer; `hasData` tells an empty data
// chunk from a missing one, as the two get different errors.
struct WavLayout {
    std::optional<SampleFormat> format;
    std::span<const std::uint8_t> data;
    bool hasData = false;
};

// Borrows the input bytes, so the buffer must stay alive until Parse returns.
class WavParser {
  public:
    WavParser(std::span<const std::uint8_t> bytes, std::string clipName, std::string source)
        : bytes_(bytes), clipName_(std::move(clipName)), source_(std::move(source)) {}

    AudioClipLoadResult Parse() {
        // Twelve bytes cover both tags tested next. ReadChunks needs them too: it starts at offset
        // 12, and its unsigned subtraction would wrap on a shorter input.
        if (bytes_.size() < 12) {
            return Fail("too short to be a WAV file (" + std::to_string(bytes_.size()) + " bytes)");
        }
        if (!HasTag(bytes_, 0, "RIFF") || !HasTag(bytes_, 8, "WAVE")) {
            return Fail("not a RIFF/WAVE file");
        }
        WavLayout layout;
        if (const std::string problem = ReadChunks(layout); !problem.empty()) {
            return Fail(problem);
        }
        // Tested only after the whole walk, so the fmt and data chunks may come in either order.
        if (!layout.format) {
            return Fail("no fmt chunk");
        }
        if (!layout.hasData) {
            return Fail("no data chunk");
        }
        if (const std::string problem = CheckFormat(*layout.format); !problem.empty()) {
            return Fail(problem);
        }
        const SampleFormat& format = *layout.format;
        // CheckFormat has ensured a block align of at least 1, so this never divides by zero. An
        // incomplete last frame is dropped: 10 bytes at 4 a frame give 2 frames.
        const std::size_t frames = layout.data.size() / static_cast<std::size_t>(format.blockAlign);
        if (frames == 0) {
            return Fail("no audio samples");
        }
        SampleBuffer mono = DownMix(format, layout.data, frames);
        return {
            AudioClip::Create(clipName_, AudioSynth::Resample(mono, format.sampleRate, MIXER_SAMPLE_RATE)),
            {}};
    }

  private:
    AudioClipLoadResult Fail(const std::string& problem) const { return {nullptr, source_ + ": " + problem}; }

    // Walks the chunks after the RIFF header; unknown chunks are skipped. Returns a problem, or "" when fine.
    std::string ReadChunks(WavLayout& layout) const {
        std::size_t at = 12;
        // Trailing bytes too few for a chunk header are padding some writers leave behind.
        while (bytes_.size() - at >= CHUNK_HEADER_SIZE) {
            const std::string_view id(reinterpret_cast<const char*>(bytes_.data() + at), 4);
            // Held in 64 bits so that adding a size near 4 GiB to the offset cannot wrap and send
            // the walk backwards.
            const std::uint64_t size = ReadU32(bytes_, at + 4);
            const std::size_t body = at + CHUNK_HEADER_SIZE;
            const std::size_t available = bytes_.size() - body;
            if (id == "fmt " || id == "data") {
                // Only the two chunks that are read must be complete. An unknown chunk that
                // declares more than is left just ends the walk.
                if (size > available) {
                    const std::string name = id == "data" ? "data" : "fmt";
                    return name + " chunk is truncated (declares " + std::to_string(size) + " bytes, " +
                           std::to_string(available) + " present)";
                }
                const auto chunk = bytes_.subspan(body, static_cast<std::size_t>(size));
                if (id == "data") {
                    // If the chunk occurs more than once, the last one wins; the same goes for
                    // fmt.
                    layout.data = chunk;
                    layout.hasData = true;
                } else if (std::string problem = ReadFormat(chunk, layout); !problem.empty()) {
                    return problem;
                }
            }
            // Chunks are padded to an even length.
            const std::uint64_t next = body + size + (size & 1u);
            // A chunk at 12 with a 5-byte body gives 20 + 5 + 1 = 26. Stopping here keeps `at`
            // below the input size, which the loop condition's subtraction relies on.
            if (next >= bytes_.size()) {
                break;
            }
            at = static_cast<std::size_t>(next);
        }
        return {};
    }

    static std::string ReadFormat(std::span<const std::uint8_t> chunk, WavLayout& layout) {
        if (chunk.size() < BASIC_FORMAT_SIZE) {
            return "fmt chunk is too short (" + std::to_string(chunk.size()) + " bytes)";
        }
        SampleFormat format;
        format.encoding = ReadU16(chunk, 0);
        format.channels = ReadU16(chunk, 2);
        // Capped so that the cast cannot turn negative. The cap is still far above
        // MAX_SAMPLE_RATE, so CheckFormat refuses such a rate.
        format.sampleRate = static_cast<int>(std::min<std::uint32_t>(ReadU32(chunk, 4), 0x7FFFFFFF));
        format.blockAlign = ReadU16(chunk, 12);
        format.bitsPerSample = ReadU16(chunk, 14);
        if (format.encoding == FORMAT_EXTENSIBLE) {
            if (chunk.size() < EXTENSIBLE_FORMAT_SIZE) {
                return "extensible fmt chunk is too short (" + std::to_string(chunk.size()) + " bytes)";
            }
            // The real encoding is the first two bytes of the sub-format identifier.
            format.encoding = ReadU16(chunk, 24);
        }
        layout.format = format;
        return {};
    }

    // Returns a problem, or "" when DecodeSample and DownMix can handle the format.
    static std::string CheckFormat(const SampleFormat& format) {
        if (format.channels != 1 && format.channels != 2) {
            return "unsupported channel count " + std::to_string(format.channels) + " (mono or stereo only)";
        }
        if (format.sampleRate < WavDecoder::MIN_SAMPLE_RATE ||
            format.sampleRate > WavDecoder::MAX_SAMPLE_RATE) {
            return "unsupported sample rate " + std::to_string(format.sampleRate) + " Hz";
        }
        const int bits = format.bitsPerSample;
        const bool pcm =
            format.encoding == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        const bool floating = format.encoding == FORMAT_FLOAT && (bits == 32 || bits == 64);
        // Comes before the sample size test so that an unknown encoding is reported as such and
        // not as a bad bit depth.
        if (format.encoding != FORMAT_PCM && format.encoding != FORMAT_FLOAT) {
            return "unsupported encoding (format tag " + std::to_string(format.encoding) +
                   "); only PCM and float are read";
        }
        if (!pcm && !floating) {
            return "unsupported sample size: " + std::to_string(bits) + "-bit " +
                   (format.encoding == FORMAT_PCM ? "PCM" : "float");
        }
        // 16-bit stereo needs 2 * 16 / 8 = 4. DownMix steps between frames by the block align but
        // between channels by the sample size, so the two must agree.
        const int expectedAlign = format.channels * bits / 8;
        if (format.blockAlign != expectedAlign) {
            return "block align " + std::to_string(format.blockAlign) + " does not match " +
                   std::to_string(format.channels) + " channels of " + std::to_string(bits) + " bits";
        }
        return {};
    }

    // Integer samples are divided by the size of their most negative value, which maps them into
    // [-1, 1]. Float samples pass through without clamping.
    static float DecodeSample(const SampleFormat& format, const std::uint8_t* at) {
        if (format.encoding == FORMAT_FLOAT) {
            if (format.bitsPerSample == 32) {
                float value;
                std::memcpy(&value, at, sizeof value);
                return value;
            }
            double value;
            std::memcpy(&value, at, sizeof value);
            return static_cast<float>(value);
        }
        switch (format.bitsPerSample) {
            case 8:
                // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
                // gives about 0.992.
                return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
            case 16:
                // The cast to 16 bits brings the sign back: the bytes 00 80 form 0x8000, which
                // becomes -32768 and so -1.
                return static_cast<float>(static_cast<std::int16_t>(at[0] | (at[1] << 8))) / 32768.0f;
            case 24: {
                // Place the three bytes at the top of a 32-bit word so the sign comes along.
                const auto word = static_cast<std::int32_t>((static_cast<std::uint32_t>(at[0]) << 8) |
                                                            (static_cast<std::uint32_t>(at[1]) << 16) |
                                                            (static_cast<std::uint32_t>(at[2]) << 24));
                return static_cast<float>(word) / 2147483648.0f;
            }
            default: {
                std::int32_t value;
                std::memcpy(&value, at, sizeof value);
                return static_cast<float>(value) / 2147483648.0f;
            }
        }
    }

    static SampleBuffer DownMix(const SampleFormat& format, std::span<const std::uint8_t> data,
                                std::size_t frames) {
        SampleBuffer mono(frames);
        const auto bytesPerSample = static_cast<std::size_t>(format.bitsPerSample / 8);
        const auto blockAlign = static_cast<std::size_t>(format.blockAlign);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            float sum = 0.0f;
            for (int channel = 0; channel < format.channels; ++channel) {
                // In 16-bit stereo, the second channel of frame 1 starts at byte 1 * 4 + 1 * 2 =
                // 6.
                sum += DecodeSample(format, data.data() + frame * blockAlign +
                                                static_cast<std::size_t>(channel) * bytesPerSample);
            }
            mono[frame] = sum / static_cast<float>(format.channels);
        }
        return mono;
    }

    std::span<const std::uint8_t> bytes_;
    std::string clipName_;
    // What the error messages name: the clip, or the file it came from.
    std::string source_;
};

}  // namespace

AudioClipLoadResult WavDecoder::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    return WavParser(bytes, name, name).Parse();
}

// For "sounds/hit.wav" the clip is named "hit", while errors start with the full path. An empty
// file is refused by Parse as too short.
AudioClipLoadResult WavDecoder::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {nullptr, path.string() + ": cannot open the file"};
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (file.bad()) {
        return {nullptr, path.string() + ": read error"};
    }
    return WavParser(bytes, path.stem().string(), path.string()).Parse();
}

}  // namespace engine
