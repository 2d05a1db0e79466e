/*
 * Checks that the decoder returns the pixels Image wrote, and that files it cannot use give an
 * error text instead of an image. The bad files are a table of cases: each one writes its file
 * into a fresh folder, names it and states the words expected in the error. Several start from a
 * valid PNG and damage one spot, so that a particular check has to catch it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/PngDecoder.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Includes half-transparent and fully transparent pixels that still carry colour. A reader or
// writer that multiplied by alpha or cleared hidden pixels would change them and fail the byte
// comparison.
Image SmallPicture() {
    Image image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(1, 0, {0, 255, 0, 128});
    image.Set(2, 0, {0, 0, 255, 0});
    image.Set(0, 1, {12, 34, 56, 78});
    image.Set(1, 1, {255, 255, 255, 255});
    image.Set(2, 1, {1, 2, 3, 4});
    return image;
}

// Copies the bytes unchanged, zeros included, because the string is built from a range and not
// from a terminated pointer.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(PngDecoderTest, ReadsBackWhatWasWritten) {
    const TempFolder folder;
    const Image written = SmallPicture();
    written.WritePng(folder / "picture.png");

    const ImageLoadResult loaded = PngDecoder::LoadFile(folder / "picture.png");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.image->width(), 3);
    EXPECT_EQ(loaded.image->height(), 2);
    EXPECT_EQ(loaded.image->bytes(), written.bytes());
}

// The maker is a plain function pointer, so the lambdas in the table cannot capture anything and
// get the folder as an argument.
struct BadFileCase {
    std::string name;
    // Writes the file into the folder (or not) and gives its name.
    std::string (*make)(const TempFolder&);
    std::string reason;
};

class PngBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

// A failure must leave the image null and give a text holding both the file name and the reason.
// Checking the reason keeps a case from passing because some other check refused the file.
TEST_P(PngBadFileTest, FailsWithAReasonNamingTheFile) {
    const TempFolder folder;
    const std::string file = GetParam().make(folder);
    const ImageLoadResult loaded = PngDecoder::LoadFile(folder / file);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.image, nullptr);
    EXPECT_NE(loaded.error.find(file), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(GetParam().reason), std::string::npos) << loaded.error;
}

const BadFileCase BAD_FILES[] = {
    BadFileCase{"missing", [](const TempFolder&) { return std::string("absent.png"); }, "cannot read"},
    BadFileCase{"folder",
                [](const TempFolder& folder) {
                    // The path exists but is a folder, so testing for existence alone would not be
                    // enough to refuse it.
                    std::filesystem::create_directory(folder / "pictures.png");
                    return std::string("pictures.png");
                },
                "cannot read"},
    BadFileCase{"empty",
                [](const TempFolder& folder) {
                    folder.Write("empty.png", "");
                    return std::string("empty.png");
                },
                "not a PNG"},
    BadFileCase{"text",
                [](const TempFolder& folder) {
                    folder.Write("notes.png", "these are not pixels");
                    return std::string("notes.png");
                },
                "not a PNG"},
    BadFileCase{"cut off",
                [](const TempFolder& folder) {
                    const std::string png = AsText(SmallPicture().EncodePng());
                    // Half the file still contains the whole 8-byte signature, so it counts as a
                    // PNG and must fail later, as damaged.
                    folder.Write("cut.png", png.substr(0, png.size() / 2));
                    return std::string("cut.png");
                },
                "damaged"},
    BadFileCase{"signature only",
                [](const TempFolder& folder) {
                    folder.Write("bare.png", "\x89PNG\r\n\x1A\n garbage after the signature");
                    return std::string("bare.png");
                },
                "damaged"},
    BadFileCase{"huge size in the header",
                [](const TempFolder& folder) {
                    // The width starts at byte 16: 8 bytes of signature, 4 of chunk length and 4
                    // of chunk type come before it. The header's checksum is not updated, yet the
                    // error must speak of the size.
                    std::string png = AsText(SmallPicture().EncodePng());
                    // The width in the header chunk, big-endian: 20000 pixels.
                    png[16] = 0;
                    png[17] = 0;
                    // 0x4E20 is 78 * 256 + 32 = 20000.
                    png[18] = static_cast<char>(0x4E);
                    png[19] = static_cast<char>(0x20);
                    folder.Write("huge.png", png);
                    return std::string("huge.png");
                },
                "larger than"},
    BadFileCase{"chunk longer than the file",
                [](const TempFolder& folder) {
                    // The header chunk takes 4 + 4 + 13 + 4 = 25 bytes after the 8 of the
                    // signature, so the next chunk's length begins at byte 33. Setting its highest
                    // byte to 0x3F makes it at least 0x3F000000, about 1.06 billion.
                    std::string png = AsText(SmallPicture().EncodePng());
                    // The length of the chunk after the header: a gigabyte, in a file of a few bytes.
                    png[33] = 0x3F;
                    folder.Write("long-chunk.png", png);
                    return std::string("long-chunk.png");
                },
                "a chunk is longer than the file"}};

// Google Test allows only letters, digits and underscores in these names, while the case names
// contain spaces, so the name generator has to convert them.
INSTANTIATE_TEST_SUITE_P(Files, PngBadFileTest, ::testing::ValuesIn(BAD_FILES), testing::ByCaseName{});

}  // namespace
}  // namespace engine
