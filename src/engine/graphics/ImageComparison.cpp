/*
 * Reduces the difference between two pictures of equal size to one figure in decibels, from the
 * squared differences of their colour bytes.
 */
#include "engine/graphics/ImageComparison.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::string SizeOf(const Image& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

}  // namespace

double PeakSignalToNoise(const Image& reference, const Image& picture) {
    // Checking the reference alone for emptiness is enough, as the sizes must match as well.
    if (reference.empty() || reference.width() != picture.width() || reference.height() != picture.height()) {
        throw std::invalid_argument("PeakSignalToNoise: cannot compare a " + SizeOf(picture) +
                                    " picture with a " + SizeOf(reference) + " one");
    }
    const auto& a = reference.bytes();
    const auto& b = picture.bytes();
    double squares = 0.0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        // Stops before the fourth byte, so a difference in alpha alone counts as identical.
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const double difference =
                static_cast<double>(a[i + channel]) - static_cast<double>(b[i + channel]);
            squares += difference * difference;
        }
    }
    // A zero mean would be a divisor below.
    if (squares == 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    // If every channel is off by 1, the mean is 1 and the result about 48.13 dB.
    const double mean = squares / (static_cast<double>(a.size() / 4) * 3.0);
    return 10.0 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace engine
