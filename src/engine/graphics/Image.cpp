/*
 * Holds an image as packed rows of four bytes per pixel and saves it as a PNG. At and Set both
 * find their bytes through Offset, which checks the bounds. WritePng encodes in memory, writes a
 * neighbouring partial file and renames it over the target, so a failure before the rename leaves
 * an existing target as it was. Errors are reported by throwing.
 */
#include "engine/graphics/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int CHANNELS = 4;

// The encoder's output callback; context is the vector EncodePng passes in. Appending works
// whether the data comes in one piece or several.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Takes the error number as an argument because cleanup before the call may overwrite errno.
[[noreturn]] void FailWriting(const std::filesystem::path& file, int error) {
    throw std::runtime_error("Could not write " + file.string() + ": " +
                             std::generic_category().message(error));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Image::Image(int width, int height, Color32 fill) {
    // Checked before any member changes and before the casts below, which would turn a negative
    // side into a huge size. A side of 0 is allowed.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::invalid_argument("Image: " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is not a size an image can have");
    }
    width_ = width;
    height_ = height;
    bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CHANNELS);
    for (std::size_t i = 0; i < bytes_.size(); i += CHANNELS) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Image: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " image");
    }
    // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           CHANNELS;
}

Color32 Image::At(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void Image::Set(int x, int y, Color32 color) {
    const std::size_t at = Offset(x, y);
    bytes_[at] = color.r;
    bytes_[at + 1] = color.g;
    bytes_[at + 2] = color.b;
    bytes_[at + 3] = color.a;
}

void Image::FlipRows() {
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * CHANNELS;
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows from the outside in: a height of 5 swaps 0 with 4 and 1 with 3, and the middle
    // row stays. With a height of 0, bottom starts at -1 and the loop does not run.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = bytes_.data() + static_cast<std::size_t>(top) * rowBytes;
        std::uint8_t* lower = bytes_.data() + static_cast<std::size_t>(bottom) * rowBytes;
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (empty()) {
        throw std::runtime_error("Image: an empty image cannot be saved as a PNG");
    }
    std::vector<std::uint8_t> png;
    // The last argument is the number of bytes from one row to the next; the rows have no padding.
    // A result of 0 means failure.
    if (stbi_write_png_to_func(AppendBytes, &png, width_, height_, CHANNELS, bytes_.data(),
                               width_ * CHANNELS) == 0) {
        throw std::runtime_error("Image: the PNG encoder failed");
    }
    return png;
}

void Image::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    // The suffix is added to the full file name, so the partial file lies in the target's
    // directory and the rename stays within it.
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(partial.c_str(), "wb"));
        if (!out) {
            FailWriting(file, errno);
        }
        // The flush pushes buffered bytes out, so a write error such as a full disk can show up
        // while the partial file can still be removed.
        if (std::fwrite(png.data(), 1, png.size(), out.get()) != png.size() || std::fflush(out.get()) != 0) {
            // Saved first, since closing and removing the file can change errno.
            const int error = errno;
            out.reset();
            std::remove(partial.c_str());
            FailWriting(file, error);
        }
        // release() takes the file away from FileCloser, which would otherwise close it a second
        // time. Closing by hand also lets a failure be reported, where the deleter ignores the
        // result.
        if (std::fclose(out.release()) != 0) {
            const int error = errno;
            std::remove(partial.c_str());
            FailWriting(file, error);
        }
    }
    std::error_code renamed;
    // The error_code overload does not throw on a failed rename, which leaves the chance to remove
    // the partial file first.
    std::filesystem::rename(partial, file, renamed);
    if (renamed) {
        std::remove(partial.c_str());
        FailWriting(file, renamed.value());
    }
}

}  // namespace engine
