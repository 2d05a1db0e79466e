/*
 * Assembles a WAV file from a few header fields and raw sample bytes. The Add methods append
 * samples to the data, FormatChunk derives the header from the fields, and Bytes puts the chunks
 * in order and hands them to Wrap for the RIFF header. Fields are read only when the bytes are
 * built, so they can be changed in any order before that, and nothing checks that they agree with
 * the samples.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::test {

// Builds WAV files byte by byte, so that tests can write both good files and every way of getting one wrong.
struct WavTestFile {
    // 1 is integer PCM and 3 is IEEE float. With the extensible flag set, this goes into the
    // sub-format instead of the format tag.
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 48000;
    std::uint16_t bitsPerSample = 16;
    bool extensible = false;
    // Sample bytes as they will stand in the data chunk, with channels interleaved.
    std::vector<std::uint8_t> data;

    // Bytes per frame. The division comes last and truncates, so 12-bit mono gives 1.
    std::uint16_t blockAlign() const { return static_cast<std::uint16_t>(channels * bitsPerSample / 8); }

    static void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }

    static void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
        PutU16(out, value & 0xFFFF);
        PutU16(out, value >> 16);
    }

    static void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
        out.insert(out.end(), tag, tag + 4);
    }

    // The size field counts the body alone; an odd body gets a zero byte after it, because RIFF
    // chunks start on even offsets.
    static void PutChunk(std::vector<std::uint8_t>& out, const char* tag,
                         const std::vector<std::uint8_t>& body) {
        PutTag(out, tag);
        PutU32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() % 2 == 1) {
            out.push_back(0);
        }
    }

    std::vector<std::uint8_t> FormatChunk() const {
        std::vector<std::uint8_t> fmt;
        PutU16(fmt, extensible ? 0xFFFE : encoding);
        PutU16(fmt, channels);
        PutU32(fmt, sampleRate);
        PutU32(fmt, sampleRate * blockAlign());
        PutU16(fmt, blockAlign());
        PutU16(fmt, bitsPerSample);
        if (extensible) {
            // Length of what follows: 2 bytes of valid bits, 4 of channel mask and 16 of
            // sub-format.
            PutU16(fmt, 22);
            PutU16(fmt, bitsPerSample);
            // Speaker mask: front left plus front right (1 + 2) for stereo, front centre (4)
            // otherwise.
            PutU32(fmt, channels == 2 ? 3 : 4);
            // The sub-format identifier: encoding first, then the fixed tail every WAV writer uses.
            PutU16(fmt, encoding);
            const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            fmt.insert(fmt.end(), tail, tail + 14);
        }
        return fmt;
    }

    // Chunks between "WAVE" and the end: fmt then data unless a test assembles its own.
    std::vector<std::uint8_t> Bytes(const std::vector<std::uint8_t>& extraChunksBeforeData = {}) const {
        std::vector<std::uint8_t> body;
        PutChunk(body, "fmt ", FormatChunk());
        body.insert(body.end(), extraChunksBeforeData.begin(), extraChunksBeforeData.end());
        PutChunk(body, "data", data);
        return Wrap(body);
    }

    static std::vector<std::uint8_t> Wrap(const std::vector<std::uint8_t>& chunks) {
        std::vector<std::uint8_t> out;
        PutTag(out, "RIFF");
        // The RIFF size covers the "WAVE" tag and the chunks, but not the eight bytes before that
        // tag.
        PutU32(out, static_cast<std::uint32_t>(4 + chunks.size()));
        PutTag(out, "WAVE");
        out.insert(out.end(), chunks.begin(), chunks.end());
        return out;
    }

    void AddInt16(int value) { PutU16(data, static_cast<std::uint16_t>(value)); }

    // Keeps the low three bytes of the two's complement value, lowest first: -4194304 is
    // 0xFFC00000 and becomes 00 00 C0.
    void AddInt24(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        data.push_back(static_cast<std::uint8_t>(bits));
        data.push_back(static_cast<std::uint8_t>(bits >> 8));
        data.push_back(static_cast<std::uint8_t>(bits >> 16));
    }

    void AddInt32(std::int32_t value) { PutU32(data, static_cast<std::uint32_t>(value)); }

    template <typename Float>
    void AddFloat(Float value) {
        std::uint8_t bytes[sizeof(Float)];
        // Copies the value's bytes in the host's order, which matches WAV on a little-endian
        // machine.
        std::memcpy(bytes, &value, sizeof(Float));
        data.insert(data.end(), bytes, bytes + sizeof(Float));
    }
};

}  // namespace engine::test
