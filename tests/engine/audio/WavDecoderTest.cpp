/*
 * Builds small WAV files in memory, decodes them and checks either the clip or the error text. The
 * layout helpers encode the same four frames in different sample formats, so one expected array
 * serves them together. Failure cases start from a good 16-bit file and change one thing, so the
 * message can be tied to that change. Later tests cut and corrupt a larger file byte by byte, and
 * the last one goes through the disk to cover loading by path.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WavTestFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using test::WavTestFile;

// Four frames whose mono values are 0, 0.5, -0.5, 0.25, written in the given layout.
struct RoundTripCase {
    // Shown in failure messages, because the cases share one loop and a bare line number would not
    // tell which layout failed.
    const char* what;
    WavTestFile file;
    // Allowed error for this layout; the comparison adds a further 1e-4 to it.
    float tolerance;
};

// Signed 16-bit full scale is 32768, so 16384 reads as 0.5 and 8192 as 0.25.
WavTestFile Pcm16Mono() {
    WavTestFile file;
    for (const int value : {0, 16384, -16384, 8192}) {
        file.AddInt16(value);
    }
    return file;
}

// 8-bit WAV samples are unsigned with silence at 128, so 192 gives (192 - 128) / 128 = 0.5 and 64
// gives -0.5. A decoder treating them as signed would fail on the first frame.
WavTestFile Pcm8Mono() {
    WavTestFile file;
    file.bitsPerSample = 8;
    file.data = {128, 192, 64, 160};
    return file;
}

// Full scale is 8388608. The second frame averages 8388607 and 0 to 4194303.5, a hair under 0.5,
// which is why this layout needs a tolerance. The fourth averages 0 and 4194304 to 2097152, or
// 0.25.
WavTestFile Pcm24Stereo() {
    WavTestFile file;
    file.bitsPerSample = 24;
    file.channels = 2;
    // Left and right differ; the clip holds their average.
    for (const auto& [left, right] : {std::pair{0, 0}, {8388607, 0}, {-4194304, -4194304}, {0, 4194304}}) {
        file.AddInt24(left);
        file.AddInt24(right);
    }
    return file;
}

// Full scale is 2^31, so 2^30 reads as 0.5 and 2^29 as 0.25.
WavTestFile Pcm32Mono() {
    WavTestFile file;
    file.bitsPerSample = 32;
    for (const std::int32_t value : {0, 1073741824, -1073741824, 536870912}) {
        file.AddInt32(value);
    }
    return file;
}

// Format tag 3 is IEEE float. The values are interleaved left, right: 0.25 and 0.75 average to
// 0.5, and 0.5 and 0 average to 0.25. Binary floats hold these sums exactly.
WavTestFile FloatStereo() {
    WavTestFile file;
    file.encoding = 3;
    file.bitsPerSample = 32;
    file.channels = 2;
    for (const float value : {0.0f, 0.0f, 0.25f, 0.75f, -0.5f, -0.5f, 0.5f, 0.0f}) {
        file.AddFloat(value);
    }
    return file;
}

// The literals are doubles, so AddFloat writes eight bytes for each, matching the 64 bits declared
// in the header.
WavTestFile Double() {
    WavTestFile file;
    file.encoding = 3;
    file.bitsPerSample = 64;
    for (const double value : {0.0, 0.5, -0.5, 0.25}) {
        file.AddFloat(value);
    }
    return file;
}

// Keeps the samples of the plain 16-bit file and changes only the format chunk, so a difference in
// the result can come only from how that chunk is read.
WavTestFile Extensible() {
    WavTestFile file = Pcm16Mono();
    file.extensible = true;
    return file;
}

TEST(WavDecoderTest, ReadsEverySupportedSampleLayout) {
    const RoundTripCase cases[] = {
        {"16-bit mono", Pcm16Mono(), 1e-6f},        {"8-bit mono", Pcm8Mono(), 1e-6f},
        {"24-bit stereo", Pcm24Stereo(), 1e-6f},    {"32-bit integer mono", Pcm32Mono(), 1e-6f},
        {"32-bit float stereo", FloatStereo(), 0},  {"64-bit float mono", Double(), 0},
        {"extensible 16-bit", Extensible(), 1e-6f},
    };
    const float expected[] = {0.0f, 0.5f, -0.5f, 0.25f};
    for (const RoundTripCase& c : cases) {
        const AudioClipLoadResult result = WavDecoder::Decode(c.file.Bytes(), "cake");
        // A failed result has no clip to look at, so this must stop the test before the pointer is
        // used.
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.error;
        EXPECT_EQ(result.clip->name(), "cake");
        EXPECT_EQ(result.clip->sampleRate(), MIXER_SAMPLE_RATE);
        // Also an assert, since the loop below indexes four samples. The stereo files hold eight
        // values but must still give four frames.
        ASSERT_EQ(result.clip->frameCount(), 4u) << c.what;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(result.clip->samples()[i], expected[i], c.tolerance + 1e-4f)
                << c.what << " frame " << i;
        }
    }
}

// Covers a simple 1:2 ratio whose output can be worked out by hand, then 44100 Hz, where only the
// length is checked.
TEST(WavDecoderTest, ResamplesOtherRatesLinearly) {
    WavTestFile file;
    file.sampleRate = 24000;
    for (const int value : {0, 16384, 0, -16384}) {
        file.AddInt16(value);
    }
    const AudioClipLoadResult result = WavDecoder::Decode(file.Bytes(), "half");
    ASSERT_TRUE(result.ok()) << result.error;
    // Going from 24000 to 48000 Hz puts output frame i at source position i / 2. Frame 1 lies
    // midway between 0 and 0.5, giving 0.25. Frame 7 falls at 3.5, past the last source sample, so
    // it holds that sample's -0.5.
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f, -0.5f};
    ASSERT_EQ(result.clip->frameCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(result.clip->samples()[i], expected[i]) << "frame " << i;
    }

    WavTestFile cd;
    cd.sampleRate = 44100;
    // 44100 silent 16-bit mono frames, exactly one second, which must come out as 48000 frames
    // with no rounding loss at the end.
    cd.data.assign(2 * 44100, 0);
    const AudioClipLoadResult second = WavDecoder::Decode(cd.Bytes(), "second");
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(second.clip->frameCount(), 48000u);
    EXPECT_DOUBLE_EQ(second.clip->duration(), 1.0);
}

TEST(WavDecoderTest, SkipsUnknownChunksIncludingOddSizedOnes) {
    std::vector<std::uint8_t> list;
    // The five-byte body is followed by a padding byte that the declared size leaves out. A reader
    // that stepped by the size alone would look for the data chunk one byte early and miss it.
    WavTestFile::PutChunk(list, "LIST", {'I', 'N', 'F', 'O', 'x'});
    const AudioClipLoadResult result = WavDecoder::Decode(Pcm16Mono().Bytes(list), "tagged");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_NEAR(result.clip->samples()[1], 0.5f, 1e-6f);
}

// NaN or infinity reaching a mixer would spread into whatever it is summed with, so the decoder
// replaces such samples with exactly 0 and keeps the finite ones.
TEST(WavDecoderTest, NonFiniteFloatSamplesBecomeSilence) {
    WavTestFile file;
    file.encoding = 3;
    file.bitsPerSample = 32;
    file.AddFloat(std::numeric_limits<float>::quiet_NaN());
    file.AddFloat(std::numeric_limits<float>::infinity());
    file.AddFloat(0.5f);
    const AudioClipLoadResult result = WavDecoder::Decode(file.Bytes(), "nan");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.clip->samples()[0], 0.0f);
    EXPECT_EQ(result.clip->samples()[1], 0.0f);
    EXPECT_EQ(result.clip->samples()[2], 0.5f);
}

// Applies the change before the bytes are built, so the derived header fields follow it: three
// channels, for instance, give a block align of 6. The case therefore fails for the changed field
// and not for a mismatch. Lambdas passed here cannot capture, as the parameter is a plain function
// pointer.
std::vector<std::uint8_t> WithFormat(void (*change)(WavTestFile&)) {
    WavTestFile file = Pcm16Mono();
    change(file);
    return file.Bytes();
}

TEST(WavDecoderTest, RejectsBadFilesWithAMessageNamingTheProblem) {
    const std::vector<std::uint8_t> good = Pcm16Mono().Bytes();
    std::vector<std::uint8_t> notWave = good;
    // Offset 8 is the first letter of "WAVE", after the four-byte "RIFF" tag and the four-byte
    // size.
    notWave[8] = 'A';
    std::vector<std::uint8_t> shortFmt;
    WavTestFile::PutChunk(shortFmt, "fmt ", std::vector<std::uint8_t>(12, 1));
    WavTestFile::PutChunk(shortFmt, "data", {0, 0});
    std::vector<std::uint8_t> onlyData;
    WavTestFile::PutChunk(onlyData, "data", {0, 0});
    std::vector<std::uint8_t> onlyFormat;
    WavTestFile::PutChunk(onlyFormat, "fmt ", Pcm16Mono().FormatChunk());
    WavTestFile extensibleShort = Pcm16Mono();
    // Sets the extensible tag while leaving the extensible flag off, so the chunk claims the long
    // form but stays 16 bytes long.
    extensibleShort.encoding = 0xFFFE;
    // One byte is half of a 16-bit mono frame, so the data chunk is present but holds no complete
    // frame.
    std::vector<std::uint8_t> oddData = WithFormat([](WavTestFile& f) { f.data = {1}; });

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "too short to be a WAV file (0 bytes)"},
        {"eleven bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 11), "too short"},
        {"not RIFF", std::vector<std::uint8_t>(16, 'x'), "not a RIFF/WAVE file"},
        {"not WAVE", notWave, "not a RIFF/WAVE file"},
        {"no fmt", WavTestFile::Wrap(onlyData), "no fmt chunk"},
        {"no data", WavTestFile::Wrap(onlyFormat), "no data chunk"},
        {"fmt too short", WavTestFile::Wrap(shortFmt), "fmt chunk is too short (12 bytes)"},
        {"extensible without its tail", extensibleShort.Bytes(), "extensible fmt chunk is too short"},
        {"data cut off", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
         "data chunk is truncated (declares 8 bytes, 7 present)"},
        {"three channels", WithFormat([](WavTestFile& f) { f.channels = 3; }), "unsupported channel count 3"},
        {"no channels", WithFormat([](WavTestFile& f) { f.channels = 0; }), "unsupported channel count 0"},
        {"rate too low", WithFormat([](WavTestFile& f) { f.sampleRate = 1000; }),
         "unsupported sample rate 1000 Hz"},
        {"rate zero", WithFormat([](WavTestFile& f) { f.sampleRate = 0; }), "unsupported sample rate 0 Hz"},
        {"rate too high", WithFormat([](WavTestFile& f) { f.sampleRate = 384000; }),
         "unsupported sample rate"},
        {"compressed", WithFormat([](WavTestFile& f) { f.encoding = 2; }),
         "unsupported encoding (format tag 2)"},
        {"12-bit", WithFormat([](WavTestFile& f) { f.bitsPerSample = 12; }),
         "unsupported sample size: 12-bit PCM"},
        {"16-bit float", WithFormat([](WavTestFile& f) {
             f.encoding = 3;
             f.bitsPerSample = 16;
         }),
         "unsupported sample size: 16-bit float"},
        {"less than one frame", oddData, "no audio samples"},
        {"no samples", WithFormat([](WavTestFile& f) { f.data.clear(); }), "no audio samples"},
    };
    for (const Case& c : cases) {
        const AudioClipLoadResult result = WavDecoder::Decode(c.bytes, "bad");
        EXPECT_FALSE(result.ok()) << c.what;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the clip's name.
        EXPECT_EQ(result.error.rfind("bad: ", 0), 0u) << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
    }

    std::vector<std::uint8_t> badAlign = good;
    // Skips the 12-byte RIFF header, the 8-byte chunk header and 12 bytes of format fields to
    // reach the low byte of the block align. It is patched by hand because the builder always
    // writes a matching value.
    badAlign[12 + 8 + 12] = 3;
    EXPECT_NE(
        WavDecoder::Decode(badAlign, "bad").error.find("block align 3 does not match 1 channels of 16 bits"),
        std::string::npos);
}

TEST(WavDecoderTest, EveryTruncationIsAnErrorAndCorruptHeadersNeverCrash) {
    std::vector<std::uint8_t> list;
    WavTestFile::PutChunk(list, "LIST", {'a', 'b', 'c'});
    // The data is 4 frames of 6 bytes, an even 24, so the file ends on a sample byte and not on
    // padding. Each shorter prefix therefore loses something the header declares.
    const std::vector<std::uint8_t> good = Pcm24Stereo().Bytes(list);
    ASSERT_TRUE(WavDecoder::Decode(good, "good").ok());
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::vector<std::uint8_t> prefix(good.begin(), good.begin() + static_cast<long>(length));
        const AudioClipLoadResult result = WavDecoder::Decode(prefix, "cut");
        EXPECT_FALSE(result.ok()) << "length " << length;
        EXPECT_FALSE(result.error.empty()) << "length " << length;
    }

    // Overwrite each header byte with values that make sizes and counts extreme.
    const std::size_t header = good.size() - 24;
    for (std::size_t at = 0; at < header; ++at) {
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> corrupt = good;
            corrupt[at] = value;
            const AudioClipLoadResult result = WavDecoder::Decode(corrupt, "corrupt");
            // Some overwrites leave the file valid, for example writing 0 over a byte that is
            // already 0, so success is not ruled out. What must hold is that a result either is ok
            // with an empty error or failed with a message.
            EXPECT_NE(result.ok(), !result.error.empty()) << "byte " << at << " = " << int(value);
        }
    }
}

TEST(WavDecoderTest, LoadsFilesByPathAndNamesTheClipAfterTheFile) {
    const testing::TempFolder folder;
    const std::filesystem::path path = folder / "plate_drop.wav";
    const std::vector<std::uint8_t> bytes = Pcm16Mono().Bytes();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the decoder opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const AudioClipLoadResult loaded = WavDecoder::LoadFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // The clip takes the file name without folder or extension, whereas the error messages below
    // start with the full path.
    EXPECT_EQ(loaded.clip->name(), "plate_drop");
    EXPECT_EQ(loaded.clip->frameCount(), 4u);

    const std::filesystem::path missing = folder / "missing.wav";
    EXPECT_EQ(WavDecoder::LoadFile(missing).error, missing.string() + ": cannot open the file");

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "RIFF";
    EXPECT_EQ(WavDecoder::LoadFile(path).error, path.string() + ": too short to be a WAV file (4 bytes)");
}

}  // namespace
}  // namespace engine
