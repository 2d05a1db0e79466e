/*
 * Shortens a counter by cutting it down in steps of a thousand and adding the suffix for the
 * number of steps. Numbers below 900, negative ones included, are printed whole.
 */
#include "framework/Format.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace Kestrel {
namespace {

constexpr int SUFFIX_COUNT = 57;
constexpr float SHORTEN_FROM = 900.0f;

std::string Suffix(int index) {
    static const std::array<std::string, 5> named = {"", "k", "M", "B", "T"};
    if (index < static_cast<int>(named.size())) {
        return named[static_cast<std::size_t>(index)];
    }
    // 5..30 are "aa".."az", 31..56 are "ba".."bz".
    const int lettered = index - static_cast<int>(named.size());
    return {static_cast<char>('a' + lettered / 26), static_cast<char>('a' + lettered % 26)};
}

}  // namespace

std::string Format::ShortenNumber(std::int32_t number) {
    if (static_cast<float>(number) < SHORTEN_FROM) {
        return std::to_string(number);
    }
    auto value = static_cast<float>(number);
    int suffix = 0;
    while (suffix < SUFFIX_COUNT && value >= SHORTEN_FROM) {
        ++suffix;
        // Taking the floor before the last division cuts to one decimal: 950 gives 9, then 0.9, so
        // "0.9k". The largest 32-bit number takes three steps and ends as "2.1B".
        value = std::floor(value / 100.0f) / 10.0f;
    }
    char text[32];
    // Whole values drop the decimal, so 1000 reads "1k".
    if (value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    }
    return text + Suffix(suffix);
}

}  // namespace Kestrel
