/*
 * Turns linear progress into eased progress and maps eases to their names and back. EvaluateEase
 * settles the two ends and NaN, then EvaluateInside picks the curve for a t strictly between 0 and
 * 1. The Out and InOut forms come from passing an In curve to MirrorOut or MirrorInOut; bounce
 * alone starts from its Out curve. Nothing here keeps state, so calls are independent of each
 * other.
 */
#include "engine/curves/Easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double BACK_OVERSHOOT = 1.70158;
// About 2.595. BackIn dips to about -0.1 with 1.70158 and about -0.2 with this value; MirrorInOut
// halves the height, so both forms dip by about a tenth.
constexpr double IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
// MirrorInOut runs the In curve at double speed, so this period covers 0.225 of the whole tween.
constexpr double IN_OUT_ELASTIC_PERIOD = 0.45;
constexpr double BOUNCE_SCALE = 7.5625;
constexpr double BOUNCE_DIVISOR = 2.75;

constexpr std::string_view EASE_NAMES[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Only the count is checked here. The order must be kept by hand, because EaseName and ParseEase
// take a name's position as the enum value.
static_assert(std::size(EASE_NAMES) == EASE_COUNT, "every ease needs a name, in declaration order");

// Each family is written once as its "In" curve; Out and InOut are mirrored from it.
using Curve = double (*)(double);

// Turns the curve half a turn around (0.5, 0.5). OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
double MirrorOut(Curve in, double t) {
    return 1.0 - in(1.0 - t);
}

// The first half is the In curve at double speed and half height, the second half its mirror
// image. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75; the halves meet at 0.5 because each In
// curve reaches 1 at t = 1.
double MirrorInOut(Curve in, double t) {
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double InSine(double t) {
    return 1.0 - std::cos(t * PI / 2.0);
}
double InQuad(double t) {
    return t * t;
}
double InCubic(double t) {
    return t * t * t;
}
double InQuart(double t) {
    return t * t * t * t;
}
double InQuint(double t) {
    return t * t * t * t * t;
}
double InExpo(double t) {
    // The power is still about 0.001 at t = 0, so zero is returned outright.
    return t <= 0.0 ? 0.0 : std::exp2(10.0 * t - 10.0);
}
// Needs t of at most 1, or the square root gets a negative number and yields NaN. EvaluateEase and
// both mirrors keep to that.
double InCirc(double t) {
    return 1.0 - std::sqrt(1.0 - t * t);
}

// Reaches 1 at t = 1 whatever the overshoot, and is negative until t = overshoot / (overshoot +
// 1), about 0.63 for BACK_OVERSHOOT.
double BackIn(double t, double overshoot) {
    return (overshoot + 1.0) * t * t * t - overshoot * t * t;
}
double InBack(double t) {
    return BackIn(t, BACK_OVERSHOOT);
}
double InBackForInOut(double t) {
    return BackIn(t, IN_OUT_BACK_OVERSHOOT);
}

// Amplitude 1, so the sine starts a quarter period early.
double ElasticIn(double t, double period) {
    // As in InExpo, the formula does not quite vanish at t = 0.
    if (t <= 0.0) {
        return 0.0;
    }
    // With this shift the sine is at -1 when t = 1, so the negated product ends at 1.
    const double shift = period / 4.0;
    return -std::exp2(10.0 * (t - 1.0)) * std::sin((t - 1.0 - shift) * 2.0 * PI / period);
}
double InElastic(double t) {
    return ElasticIn(t, ELASTIC_PERIOD);
}
double InElasticForInOut(double t) {
    return ElasticIn(t, IN_OUT_ELASTIC_PERIOD);
}

// Four parabolic hops of shrinking height.
double OutBounce(double t) {
    // BOUNCE_SCALE is BOUNCE_DIVISOR squared, so this piece reaches 1 at t = 1 / 2.75. Each later
    // piece moves t to the middle of its hop and adds the height of its low point. The second hop
    // is lowest at 0.75, and half a unit of 1 / 2.75 to either side adds 0.25, so it also meets
    // its neighbours at 1.
    if (t < 1.0 / BOUNCE_DIVISOR) {
        return BOUNCE_SCALE * t * t;
    }
    if (t < 2.0 / BOUNCE_DIVISOR) {
        t -= 1.5 / BOUNCE_DIVISOR;
        return BOUNCE_SCALE * t * t + 0.75;
    }
    if (t < 2.5 / BOUNCE_DIVISOR) {
        t -= 2.25 / BOUNCE_DIVISOR;
        return BOUNCE_SCALE * t * t + 0.9375;
    }
    t -= 2.625 / BOUNCE_DIVISOR;
    return BOUNCE_SCALE * t * t + 0.984375;
}
double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

// Expects t between 0 and 1. The switch has no default label, so a compiler can warn when a new
// ease is left out. InOutBack and InOutElastic mirror their own In variants rather than the ones
// the plain forms use.
double EvaluateInside(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return MirrorOut(InSine, t);
        case Ease::InOutSine:
            return MirrorInOut(InSine, t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return MirrorOut(InQuad, t);
        case Ease::InOutQuad:
            return MirrorInOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return MirrorOut(InCubic, t);
        case Ease::InOutCubic:
            return MirrorInOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return MirrorOut(InQuart, t);
        case Ease::InOutQuart:
            return MirrorInOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return MirrorOut(InQuint, t);
        case Ease::InOutQuint:
            return MirrorInOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return MirrorOut(InExpo, t);
        case Ease::InOutExpo:
            return MirrorInOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return MirrorOut(InCirc, t);
        case Ease::InOutCirc:
            return MirrorInOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return MirrorOut(InBack, t);
        case Ease::InOutBack:
            return MirrorInOut(InBackForInOut, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return MirrorOut(InElastic, t);
        case Ease::InOutElastic:
            return MirrorInOut(InElasticForInOut, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return MirrorInOut(InBounce, t);
    }
    // A value outside the enumeration (a bad cast) moves linearly rather than not at all.
    return t;
}

}  // namespace

double EvaluateEase(Ease ease, double t) {
    // Written so that NaN takes the first branch.
    if (!(t > 0.0)) {
        return 0.0;
    }
    // Positive infinity also counts as finished.
    if (t >= 1.0) {
        return 1.0;
    }
    return EvaluateInside(ease, t);
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A negative value becomes a huge index in the unsigned cast, so this one comparison covers
    // both ends. ParseEase does not accept "Unknown" back.
    return index < EASE_COUNT ? EASE_NAMES[index] : std::string_view("Unknown");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < EASE_COUNT; ++i) {
        if (EASE_NAMES[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
