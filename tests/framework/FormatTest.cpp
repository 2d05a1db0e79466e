/*
 * Checks how whole numbers are shortened for display, from zero to both ends of the 32-bit range.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/Format.h"

namespace Kestrel {
namespace {

struct ShortenCase {
    std::int32_t number;
    std::string text;
};

// Decimals are cut, not rounded, so 1299 gives 1.2k. The next suffix starts at 900 of a unit:
// 899999 is 899.9k but 999999 is 0.9M. Negative numbers stay whole; -16777217 would lose its last
// digit in a float.
TEST(FormatTest, ShortenNumberKeepsOneCutOffDecimalAndASuffixPerThousand) {
    const ShortenCase cases[] = {
        {0, "0"},
        {7, "7"},
        {899, "899"},
        {900, "0.9k"},
        {950, "0.9k"},
        {999, "0.9k"},
        {1000, "1k"},
        {1250, "1.2k"},
        {1299, "1.2k"},
        {15000, "15k"},
        {899999, "899.9k"},
        {999999, "0.9M"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {std::numeric_limits<std::int32_t>::max(), "2.1B"},
        {-1, "-1"},
        {-900, "-900"},
        {-1500000, "-1500000"},
        {-16777217, "-16777217"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const ShortenCase& c : cases) {
        EXPECT_EQ(Format::ShortenNumber(c.number), c.text) << c.number;
    }
}

}  // namespace
}  // namespace Kestrel
