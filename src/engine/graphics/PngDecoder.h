#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

// The outcome of loading a picture: either the image or a message that says what is wrong with the input.
struct ImageLoadResult {
    std::shared_ptr<const Image> image;
    std::string error;

    bool ok() const { return image != nullptr; }
};

// Reads PNG pictures of any bit depth and colour type into RGBA images. Anything else (other formats, cut
// off or damaged files, pictures larger than Image::MAX_SIDE) gives an error naming the source.
class PngDecoder final {
  public:
    PngDecoder() = delete;

    // `name` prefixes the error messages.
    static ImageLoadResult Decode(std::span<const std::uint8_t> bytes, const std::string& name);
    static ImageLoadResult LoadFile(const std::filesystem::path& file);
};

}  // namespace engine
