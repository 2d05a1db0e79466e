#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/Image.h"

// A table top's worth of wooden planks, made in code: planks along the picture's width, each with its own
// tone and wavy grain, dark seams between them. It tiles both ways, so a surface wrapped in it shows no seam
// where the picture repeats.
class WoodTexture final {
  public:
    static constexpr int DEFAULT_SIZE = 1024;
    static constexpr int PLANKS = 7;

    WoodTexture() = delete;

    // The same seed gives the same picture. Throws std::invalid_argument for a size below 16.
    static std::shared_ptr<engine::Image> Make(int size = DEFAULT_SIZE, std::uint32_t seed = 1);
    // The picture at the default size and seed, made once for the whole program: every table shares it.
    static std::shared_ptr<const engine::Image> Shared();
};
