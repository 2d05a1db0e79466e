/*
 * Checks writing an image to PNG, how failed writes behave, and the bounds of pixel access. Files
 * are written by Image and read back with a separately compiled stb_image, so the encoder is not
 * judged by the engine's own reader. Each test works in a temporary folder that the fixture
 * creates and removes.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-function"
// Kept to this file: the engine's PNG reader, linked into the same program, compiles the library too.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/graphics/Image.h"

namespace engine {
namespace {

// The folder name joins the process id and the test name, so test processes running at the same
// time do not share or delete each other's files.
class ImageTest : public ::testing::Test {
  protected:
    ImageTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("torte-image-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(folder);
    }
    ~ImageTest() override { std::filesystem::remove_all(folder); }

    // Red depends on the column, green on the row and alpha on the column again, so the six pixels
    // all differ and a swapped row, column or channel shows up. The largest products, 200 and 200,
    // still fit in a byte.
    static Image Pattern() {
        Image image(3, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                image.Set(x, y,
                          {static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 200), 7,
                           static_cast<std::uint8_t>(255 - x)});
            }
        }
        return image;
    }

    std::filesystem::path folder;
};

TEST_F(ImageTest, PngHoldsEveryPixelTopRowFirst) {
    const Image image = Pattern();
    const std::filesystem::path file = folder / "pattern.png";
    image.WritePng(file);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, giving 3 * 2 * 4 = 24 bytes to compare
    // with the image's own.
    stbi_uc* decoded = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_TRUE(std::equal(image.bytes().begin(), image.bytes().end(), decoded));
    stbi_image_free(decoded);
    // The name ending in .partial must not be left behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(folder / "pattern.png.partial"));
}

TEST_F(ImageTest, FailedWriteNamesTheFileAndKeepsWhatWasThere) {
    const std::filesystem::path missing = folder / "no such folder" / "shot.png";
    try {
        Pattern().WritePng(missing);
        // FAIL returns from the test and does not throw, so the handler below sees only what
        // WritePng throws.
        FAIL() << "writing into a missing folder succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
    // A folder in the file's place cannot be replaced: the old entry stays as it was.
    const std::filesystem::path taken = folder / "taken.png";
    std::filesystem::create_directory(taken);
    EXPECT_THROW(Pattern().WritePng(taken), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_FALSE(std::filesystem::exists(folder / "taken.png.partial"));
    // An image without pixels cannot be encoded and is reported as an error, not turned into an
    // empty file.
    EXPECT_THROW(Image().EncodePng(), std::runtime_error);
}

// The pattern is 3 by 2, so column 3 is the first one outside it. Flipping moves row 0 to row 1
// and back while columns stay put: (2, 1) ends up at (2, 0).
TEST_F(ImageTest, PixelsAreCheckedAndRowsFlip) {
    Image image = Pattern();
    EXPECT_THROW(image.At(3, 0), std::out_of_range);
    EXPECT_THROW(image.Set(0, -1, {}), std::out_of_range);
    EXPECT_THROW(Image(-1, 4), std::invalid_argument);
    EXPECT_THROW(Image(Image::MAX_SIDE + 1, 1), std::invalid_argument);

    const Color32 topLeft = image.At(0, 0);
    const Color32 bottomRight = image.At(2, 1);
    image.FlipRows();
    EXPECT_EQ(image.At(0, 1), topLeft);
    EXPECT_EQ(image.At(2, 0), bottomRight);
}

}  // namespace
}  // namespace engine
