#include "engine/graphics/PngDecoder.h"

#include <cstring>
#include <limits>
#include <vector>

#include "engine/store/PosixFileOps.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int CHANNELS = 4;
constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PixelsFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

ImageLoadResult Fail(const std::string& name, const std::string& reason) {
    return {nullptr, name + ": " + reason};
}

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

// Every chunk (length, type, data, checksum) lies inside the file. The decoder sets aside room for a chunk's
// data as its length says before it reads any, so a cut-off or hostile file could otherwise ask for a
// gigabyte in a few bytes.
bool ChunksFit(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t CHUNK_FRAME_SIZE = 12;
    std::size_t at = sizeof(PNG_SIGNATURE);
    while (at < bytes.size()) {
        if (bytes.size() - at < CHUNK_FRAME_SIZE) {
            return false;
        }
        const std::size_t length = BigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - CHUNK_FRAME_SIZE) {
            return false;
        }
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) {
            return true;
        }
        at += CHUNK_FRAME_SIZE + length;
    }
    return false;
}

// The decoder copies an image data chunk into its buffer before it has made one, which for an empty first
// chunk is a copy of nothing from a null pointer: undefined behaviour. An empty chunk adds nothing to the
// picture, so the decoder is given the file without them. Empty when the file has none; the chunks must fit.
std::vector<std::uint8_t> WithoutEmptyImageData(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t CHUNK_FRAME_SIZE = 12;
    const auto empty = [&](std::size_t at) {
        return BigEndian32(bytes.data() + at) == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0;
    };
    const auto from = [&](std::size_t at) { return bytes.begin() + static_cast<std::ptrdiff_t>(at); };
    std::vector<std::uint8_t> kept;
    // Up to the end chunk, as ChunksFit checked them; what follows it is kept as it is.
    for (std::size_t at = sizeof(PNG_SIGNATURE);;) {
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) {
            if (!kept.empty()) {
                kept.insert(kept.end(), from(at), bytes.end());
            }
            return kept;
        }
        const std::size_t chunk = CHUNK_FRAME_SIZE + BigEndian32(bytes.data() + at);
        if (empty(at) && kept.empty()) {
            kept.assign(bytes.begin(), from(at));
        } else if (!empty(at) && !kept.empty()) {
            kept.insert(kept.end(), from(at), from(at + chunk));
        }
        at += chunk;
    }
}

}  // namespace

ImageLoadResult PngDecoder::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() < sizeof(PNG_SIGNATURE) ||
        std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) != 0) {
        return Fail(name, "not a PNG file");
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Fail(name, "too large to be read");
    }
    if (!ChunksFit(bytes)) {
        return Fail(name, "damaged PNG (cut off, or a chunk is longer than the file)");
    }
    if (const std::vector<std::uint8_t> kept = WithoutEmptyImageData(bytes); !kept.empty()) {
        return Decode(kept, name);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size is checked before decoding, so that a damaged or hostile header cannot ask for gigabytes.
    if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0) {
        return Fail(name, std::string("damaged PNG (") + stbi_failure_reason() + ")");
    }
    if (width <= 0 || height <= 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        return Fail(name, "a " + std::to_string(width) + " x " + std::to_string(height) +
                              " picture is larger than the largest image (" +
                              std::to_string(Image::MAX_SIDE) + " pixels a side)");
    }
    const std::unique_ptr<stbi_uc, PixelsFree> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, CHANNELS));
    if (pixels == nullptr) {
        return Fail(name, std::string("damaged PNG (") + stbi_failure_reason() + ")");
    }
    auto image = std::make_shared<Image>(width, height);
    std::memcpy(image->mutableBytes().data(), pixels.get(), image->mutableBytes().size());
    return {std::move(image), {}};
}

ImageLoadResult PngDecoder::LoadFile(const std::filesystem::path& file) {
    std::string contents;
    if (const std::error_code error = PosixFileOps().ReadAll(file, contents)) {
        return Fail(file.string(), "cannot read the file (" + error.message() + ")");
    }
    return Decode({reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()}, file.string());
}

}  // namespace engine
