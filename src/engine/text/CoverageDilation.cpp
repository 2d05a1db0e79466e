#include "engine/text/CoverageDilation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float FULL = 255.0f;

struct Offset {
    int x = 0;
    int y = 0;
    float distance = 0.0f;
};

// The neighbours an edge pixel can reach: beyond width + 1 it adds nothing.
std::vector<Offset> Disc(int width) {
    std::vector<Offset> offsets;
    const int reach = width + 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float distance = std::hypot(static_cast<float>(x), static_cast<float>(y));
            if (distance <= static_cast<float>(reach)) {
                offsets.push_back({x, y, distance});
            }
        }
    }
    return offsets;
}

}  // namespace

// Growing a shape by a disc is the shape together with discs around its edge pixels, so only pixels on the
// edge (partly covered, or covered next to a pixel that is not) spread their distance to their neighbours.
// A pixel of coverage c has the edge c - 0.5 pixels beyond its centre, as with EdgeCoverage.
GlyphBitmap DilateCoverage(const GlyphBitmap& bitmap, int width) {
    if (width < 1) {
        throw std::invalid_argument("DilateCoverage: cannot grow a shape by " + std::to_string(width) +
                                    " pixels");
    }
    const int columns = bitmap.width;
    const int rows = bitmap.height;
    const auto coverageAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= columns || y >= rows) {
            return 0.0f;
        }
        return bitmap.coverage[static_cast<std::size_t>(y) * columns + x] / FULL;
    };
    const std::vector<Offset> disc = Disc(width);
    std::vector<float> distance(bitmap.coverage.size(), std::numeric_limits<float>::max());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const float coverage = coverageAt(x, y);
            const bool onEdge =
                coverage > 0.0f &&
                (coverage < 1.0f || coverageAt(x - 1, y) < 1.0f || coverageAt(x + 1, y) < 1.0f ||
                 coverageAt(x, y - 1) < 1.0f || coverageAt(x, y + 1) < 1.0f);
            if (!onEdge) {
                continue;
            }
            for (const Offset& offset : disc) {
                const int tx = x + offset.x;
                const int ty = y + offset.y;
                if (tx >= 0 && ty >= 0 && tx < columns && ty < rows) {
                    float& nearest = distance[static_cast<std::size_t>(ty) * columns + tx];
                    nearest = std::min(nearest, offset.distance + 0.5f - coverage);
                }
            }
        }
    }
    GlyphBitmap grown{columns, rows, bitmap.left, bitmap.top,
                      std::vector<std::uint8_t>(bitmap.coverage.size())};
    const float edge = static_cast<float>(width) + 0.5f;
    for (std::size_t i = 0; i < grown.coverage.size(); ++i) {
        const float outline = std::clamp(edge - distance[i], 0.0f, 1.0f);
        grown.coverage[i] =
            std::max(bitmap.coverage[i], static_cast<std::uint8_t>(std::lround(outline * FULL)));
    }
    return grown;
}

}  // namespace engine
