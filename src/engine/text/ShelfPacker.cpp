#include "engine/text/ShelfPacker.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A rectangle goes on a shelf at most this many times its own height, so that short glyphs do not fill
// the tall shelves and waste the space above them.
constexpr int MAX_SHELF_WASTE = 2;

}  // namespace

ShelfPacker::ShelfPacker(int width, int maxHeight) : width_(width), maxHeight_(maxHeight) {
    if (width < 1 || maxHeight < 1) {
        throw std::invalid_argument("ShelfPacker: " + std::to_string(width) + " x " +
                                    std::to_string(maxHeight) + " is not a size to pack into");
    }
}

std::optional<glm::ivec2> ShelfPacker::Insert(int width, int height) {
    if (width < 1 || height < 1 || width > width_) {
        return std::nullopt;
    }
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.height <= height * MAX_SHELF_WASTE &&
                          shelf.used + width <= width_;
        if (fits && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        if (height > maxHeight_ - nextShelfY_) {
            return std::nullopt;
        }
        best = &shelves_.emplace_back(Shelf{nextShelfY_, height, 0});
        nextShelfY_ += height;
    }
    const glm::ivec2 corner(best->used, best->y);
    best->used += width;
    return corner;
}

}  // namespace engine
