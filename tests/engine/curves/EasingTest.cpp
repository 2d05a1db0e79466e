/*
 * Checks the easing functions against a table of known values and against rules that hold for the
 * whole family: exact ends, clamped input, and names that parse back to the same ease. Tests that
 * loop over AllEases pick up a new ease by themselves, while the reference table needs a row added
 * by hand.
 */
#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/curves/Easing.h"

namespace engine {
namespace {

// Leaves room for rounding in the last digits, as in the table's 0.49999999999999994 for a half,
// but not for a different formula.
constexpr double TOLERANCE = 1e-12;

// The middle alone says little: InQuint and InExpo both give 0.03125 there and differ only at the
// quarters.
struct EaseReference {
    Ease ease;
    double atQuarter;
    double atHalf;
    double atThreeQuarters;
};

// Worked out separately from the classic (time, begin, change, duration) formulas with begin 0, change 1,
// duration 1.
constexpr EaseReference REFERENCE_VALUES[] = {
    {Ease::Linear, 0.25, 0.5, 0.75},
    {Ease::InSine, 0.076120467488713262, 0.29289321881345243, 0.61731656763491016},
    {Ease::OutSine, 0.38268343236508978, 0.70710678118654746, 0.92387953251128674},
    {Ease::InOutSine, 0.14644660940672621, 0.49999999999999994, 0.85355339059327373},
    {Ease::InQuad, 0.0625, 0.25, 0.5625},
    {Ease::OutQuad, 0.4375, 0.75, 0.9375},
    {Ease::InOutQuad, 0.125, 0.5, 0.875},
    {Ease::InCubic, 0.015625, 0.125, 0.421875},
    {Ease::OutCubic, 0.578125, 0.875, 0.984375},
    {Ease::InOutCubic, 0.0625, 0.5, 0.9375},
    {Ease::InQuart, 0.00390625, 0.0625, 0.31640625},
    {Ease::OutQuart, 0.68359375, 0.9375, 0.99609375},
    {Ease::InOutQuart, 0.03125, 0.5, 0.96875},
    {Ease::InQuint, 0.0009765625, 0.03125, 0.2373046875},
    {Ease::OutQuint, 0.7626953125, 0.96875, 0.9990234375},
    {Ease::InOutQuint, 0.015625, 0.5, 0.984375},
    {Ease::InExpo, 0.0055242717280199029, 0.03125, 0.17677669529663689},
    {Ease::OutExpo, 0.82322330470336313, 0.96875, 0.99447572827198005},
    {Ease::InOutExpo, 0.015625, 0.5, 0.984375},
    {Ease::InCirc, 0.031754163448145745, 0.1339745962155614, 0.33856217223385232},
    {Ease::OutCirc, 0.66143782776614768, 0.8660254037844386, 0.96824583655185426},
    {Ease::InOutCirc, 0.066987298107780702, 0.5, 0.9330127018922193},
    {Ease::InBack, -0.064136562500000008, -0.087697500000000039, 0.18259031249999991},
    {Ease::OutBack, 0.81740968750000009, 1.0876975, 1.0641365625000001},
    {Ease::InOutBack, -0.099681843749999999, 0.5, 1.09968184375},
    {Ease::InElastic, -0.0055242717280199029, -0.015625000000000045, 0.088388347648318447},
    {Ease::OutElastic, 0.91161165235168151, 1.015625, 1.0055242717280199},
    {Ease::InOutElastic, 0.011969444423734025, 0.5, 0.98803055557626596},
    {Ease::InBounce, 0.02734375, 0.234375, 0.52734375},
    {Ease::OutBounce, 0.47265625, 0.765625, 0.97265625},
    {Ease::InOutBounce, 0.1171875, 0.5, 0.8828125},
};

TEST(EasingTest, MatchesReferenceValues) {
    for (const EaseReference& reference : REFERENCE_VALUES) {
        SCOPED_TRACE(std::string(EaseName(reference.ease)));
        EXPECT_NEAR(EvaluateEase(reference.ease, 0.25), reference.atQuarter, TOLERANCE);
        EXPECT_NEAR(EvaluateEase(reference.ease, 0.5), reference.atHalf, TOLERANCE);
        EXPECT_NEAR(EvaluateEase(reference.ease, 0.75), reference.atThreeQuarters, TOLERANCE);
    }
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Compared without tolerance. The bare exponential 2^(10(t - 1)) would give 1 / 1024 at
        // the start and not 0, so the ends have to be exact in their own right.
        EXPECT_EQ(EvaluateEase(ease, 0.0), 0.0);
        EXPECT_EQ(EvaluateEase(ease, 1.0), 1.0);
    }
}

TEST(EasingTest, InputOutsideTheUnitRangeIsClamped) {
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EvaluateEase(ease, -0.5), 0.0);
        EXPECT_EQ(EvaluateEase(ease, 1.5), 1.0);
        // NaN compares false with both bounds, so a plain clamp would let it through. It has to
        // count as the start.
        EXPECT_EQ(EvaluateEase(ease, std::numeric_limits<double>::quiet_NaN()), 0.0);
    }
}

TEST(EasingTest, EveryInOutEasePassesThroughTheMiddle) {
    for (const Ease ease : AllEases()) {
        // Chosen by name, so an ease joins this check only if its name begins with InOut.
        if (EaseName(ease).starts_with("InOut")) {
            SCOPED_TRACE(std::string(EaseName(ease)));
            EXPECT_NEAR(EvaluateEase(ease, 0.5), 0.5, TOLERANCE);
        }
    }
}

TEST(EasingTest, BackOvershootsOnTheExpectedSide) {
    double outBackPeak = 0.0;
    double inBackDip = 0.0;
    // Steps of 0.01 are fine enough: InBack is lowest near t = 0.42 and OutBack highest near 0.58,
    // and both are sampled.
    for (int step = 1; step < 100; ++step) {
        const double t = step / 100.0;
        outBackPeak = std::max(outBackPeak, EvaluateEase(Ease::OutBack, t));
        inBackDip = std::min(inBackDip, EvaluateEase(Ease::InBack, t));
    }
    // The classic overshoot of 1.70158 peaks at about 10%.
    EXPECT_NEAR(outBackPeak, 1.1, 0.01);
    // OutBack is InBack turned around, 1 - InBack(1 - t), so the dip is as deep as the peak is
    // high.
    EXPECT_NEAR(inBackDip, -0.1, 0.01);
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (const Ease ease : AllEases()) {
        EXPECT_EQ(ParseEase(EaseName(ease)), ease) << EaseName(ease);
    }
    EXPECT_EQ(EaseName(Ease::InOutElastic), "InOutElastic");
    // Names must match exactly: a different case, a trailing space, an unknown word and an empty
    // string all give no value and do not fall back to the default.
    EXPECT_EQ(ParseEase("outQuad"), std::nullopt);
    EXPECT_EQ(ParseEase("OutQuad "), std::nullopt);
    EXPECT_EQ(ParseEase("Smooth"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
    // Pins the default, as changing it would alter every curve that names no ease.
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
