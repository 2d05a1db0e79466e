#include <gtest/gtest.h>

#include "sdk/RevenueFix.h"

namespace {

TEST(RevenueFixTest, RevenuesWrittenWithExponentMinusFiveAreRoundedAndEveryOtherIsKept) {
    const struct {
        double revenue;
        double sent;
    } cases[] = {
        // Every amount of the order of 1e-5 comes to a ten-thousandth after the raise.
        {1e-05, 0.0001},
        {1.2345e-05, 0.0001},
        {4.5e-05, 0.0001},
        {9.99e-05, 0.0001},
        {9.9999e-05, 0.0001},
        // Rounded to five decimals, halves to even, -0.000015 is -0.00002; raised, 0.00003 rounds to 0.
        {-1.5e-05, 0.0},
        // Written without an exponent, or with another: unchanged.
        {0.0001, 0.0001},
        {0.00012345, 0.00012345},
        {1.5e-06, 1.5e-06},
        {0.0125, 0.0125},
        {2.5, 2.5},
        {0.0, 0.0},
    };
    for (const auto& fix : cases) {
        EXPECT_DOUBLE_EQ(RevenueFix::Apply(fix.revenue), fix.sent) << fix.revenue;
    }
}

TEST(RevenueFixTest, OnlyAnExponentOfMinusFiveCounts) {
    EXPECT_TRUE(RevenueFix::HasExponentMinusFive(4.2e-05));
    EXPECT_FALSE(RevenueFix::HasExponentMinusFive(4.2e-06));
    EXPECT_FALSE(RevenueFix::HasExponentMinusFive(0.00042));
    EXPECT_FALSE(RevenueFix::HasExponentMinusFive(4.2e+05));
}

}  // namespace
