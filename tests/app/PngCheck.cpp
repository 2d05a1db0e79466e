// Checks a picture the game wrote: png-check FILE WIDTH HEIGHT passes when FILE is a PNG of that size that is
// not one flat colour.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Returns the exit code, so that main can print the reason and leave in one statement.
int Fail(const std::string& why) {
    std::fprintf(stderr, "png-check: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return Fail("usage: png-check FILE WIDTH HEIGHT");
    }
    const char* file = argv[1];
    // Text that does not start with a number gives 0, so a mistyped size fails at the comparison
    // below.
    const int wantedWidth = std::atoi(argv[2]);
    const int wantedHeight = std::atoi(argv[3]);
    int width = 0;
    int height = 0;
    int channels = 0;
    // Four channels are asked for whatever the file holds, which makes each pixel 4 bytes in the
    // loop below; the file's own count goes to channels.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file, &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) {
        return Fail(std::string(file) + " is not a picture: " + stbi_failure_reason());
    }
    if (width != wantedWidth || height != wantedHeight) {
        return Fail(std::string(file) + " is " + std::to_string(width) + " x " + std::to_string(height) +
                    ", wanted " + std::to_string(wantedWidth) + " x " + std::to_string(wantedHeight));
    }
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::size_t differing = 0;
    // Comparing with the first pixel is enough: if none differs from it, all are alike. Alpha
    // counts too, and a 1 x 1 picture, with nothing to compare, is flat.
    for (std::size_t i = 1; i < pixelCount; ++i) {
        differing += std::memcmp(pixels.get(), pixels.get() + 4 * i, 4) != 0 ? 1 : 0;
    }
    if (differing == 0) {
        return Fail(std::string(file) + " is one flat colour");
    }
    std::printf("png-check: %s is %d x %d, %zu of %zu pixels differ from the first\n", file, width, height,
                differing, pixelCount);
    return 0;
}
