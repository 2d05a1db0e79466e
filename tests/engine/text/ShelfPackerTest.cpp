/*
 * Packs random rectangles into a fixed area until some are refused, checking each accepted one
 * against those placed before it.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/text/ShelfPacker.h"

namespace engine {
namespace {

struct Placed {
    glm::ivec2 corner;
    glm::ivec2 size;
};

// The comparisons are strict, so rectangles that share an edge do not overlap: one from 0 to 10
// and one starting at 10 are both fine.
bool Overlap(const Placed& a, const Placed& b) {
    return a.corner.x < b.corner.x + b.size.x && b.corner.x < a.corner.x + a.size.x &&
           a.corner.y < b.corner.y + b.size.y && b.corner.y < a.corner.y + a.size.y;
}

TEST(ShelfPackerTest, PlacesRectanglesWithoutOverlapUntilFull) {
    ShelfPacker packer(128, 256);
    // A fixed seed makes a failure repeatable.
    Random random(7);
    std::vector<Placed> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const glm::ivec2 size(random.Range(1, 40), random.Range(1, 40));
        const auto corner = packer.Insert(size.x, size.y);
        if (!corner) {
            ++refused;
            continue;
        }
        EXPECT_GE(corner->x, 0);
        EXPECT_LE(corner->x + size.x, 128);
        EXPECT_LE(corner->y + size.y, packer.usedHeight());
        for (const Placed& other : placed) {
            ASSERT_FALSE(Overlap(other, {*corner, size})) << "rectangle " << i;
        }
        placed.push_back({*corner, size});
    }
    EXPECT_GT(placed.size(), 30u);
    // The sizes average about 20 by 20, so 400 of them need roughly 160,000 pixels and the area
    // has 32,768.
    EXPECT_GT(refused, 0) << "400 rectangles cannot all fit";
    EXPECT_LE(packer.usedHeight(), 256);
    // Too wide for any shelf: refused with an empty result, whereas a packer without width throws.
    EXPECT_FALSE(packer.Insert(129, 1));
    EXPECT_THROW(ShelfPacker(0, 10), std::invalid_argument);
}

}  // namespace
}  // namespace engine
