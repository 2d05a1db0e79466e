#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Places rectangles one after another in rows ("shelves") of a strip of fixed width and bounded height,
// for texture atlases that grow downwards: nothing placed ever moves.
class ShelfPacker final {
  public:
    // Throws std::invalid_argument for a side below 1.
    ShelfPacker(int width, int maxHeight);

    // The top-left corner given to a rectangle, or nothing when it does not fit any more.
    std::optional<glm::ivec2> Insert(int width, int height);

    int width() const { return width_; }
    // How far down the strip is used: the height the atlas needs.
    int usedHeight() const { return nextShelfY_; }

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int width_;
    int maxHeight_;
    int nextShelfY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
