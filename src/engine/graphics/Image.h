#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/ColorTypes.h"

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the top down: screenshots, captures, textures.
class Image {
  public:
    static constexpr int MAX_SIDE = 16384;

    Image() = default;
    // Throws std::invalid_argument for a negative side or one above MAX_SIDE.
    Image(int width, int height, Color32 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // (0, 0) is the top-left pixel. Throws std::out_of_range outside the image.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);

    // Four bytes a pixel, R G B A, row after row.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::span<std::uint8_t> mutableBytes() { return bytes_; }

    // Turns the image upside down, e.g. rows read from a GL framebuffer, which come bottom row first.
    void FlipRows();

    // The image as a PNG file's bytes. Throws std::runtime_error for an empty image.
    std::vector<std::uint8_t> EncodePng() const;
    // Writes the PNG next to the destination first and then moves it into place, so that a failed write
    // leaves an older file intact. Throws std::runtime_error naming the file and the reason.
    void WritePng(const std::filesystem::path& file) const;

  private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
