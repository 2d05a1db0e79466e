#include "sdk/RevenueFix.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Significant digits that tell every double apart.
constexpr int MAX_DOUBLE_DIGITS = 17;

// Halves to even.
long long RoundTenthsToEven(long long value) {
    const long long whole = value / 10;
    const long long rest = value % 10;
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) {
        return whole + 1;
    }
    if (rest < -5 || (rest == -5 && whole % 2 != 0)) {
        return whole - 1;
    }
    return whole;
}

// Halves away from zero.
long long RoundTenthsAwayFromZero(long long value) {
    const long long whole = value / 10;
    const long long rest = value % 10;
    if (rest >= 5) {
        return whole + 1;
    }
    if (rest <= -5) {
        return whole - 1;
    }
    return whole;
}

}  // namespace

bool RevenueFix::HasExponentMinusFive(double revenue) {
    // The shortest general form that reads back as the same value, as std::to_chars writes it: with a
    // decimal exponent of -5 both write the exponent. (The browser build's C++ library has no
    // floating-point to_chars.)
    char text[64];
    for (int digits = 1; digits <= MAX_DOUBLE_DIGITS; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, revenue);
        if (std::strtod(text, nullptr) == revenue) {
            break;
        }
    }
    const std::string_view form(text);
    return form.ends_with("e-05") || form.ends_with("E-05");
}

double RevenueFix::Apply(double revenue) {
    if (!HasExponentMinusFive(revenue)) {
        return revenue;
    }
    // The six-decimal text, read back as whole millionths.
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", revenue);
    const double sixDecimals = std::strtod(text, nullptr);
    const long long millionths = std::llround(sixDecimals * 1e6);
    long long hundredThousandths = RoundTenthsToEven(millionths);
    constexpr long long FLOOR = 5;
    if (hundredThousandths < FLOOR) {
        hundredThousandths += FLOOR;
    }
    return static_cast<double>(RoundTenthsAwayFromZero(hundredThousandths)) / 1e4;
}
