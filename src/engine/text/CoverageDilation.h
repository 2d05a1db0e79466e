#pragma once

#include "engine/text/FontTypes.h"

namespace engine {

// The bitmap's shape grown by `width` pixels all round with a smooth edge, in the same box (the bitmap
// needs that much empty padding for the growth to fit). Each covered pixel's coverage tells how far its
// edge lies from its centre, so the grown edge keeps sub-pixel placement. Throws std::invalid_argument for
// a width below 1.
GlyphBitmap DilateCoverage(const GlyphBitmap& bitmap, int width);

}  // namespace engine
