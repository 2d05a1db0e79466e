#pragma once

#include "engine/graphics/Image.h"

namespace engine {

// The peak signal-to-noise ratio of `picture` against `reference`, in decibels, over the red, green and blue
// of every pixel: 10 log10(255^2 / mean squared difference). Infinite for identical pictures. Throws
// std::invalid_argument when the sizes differ or the pictures are empty.
double PeakSignalToNoise(const Image& reference, const Image& picture);

}  // namespace engine
