/*
 * Turns 8-bit sRGB pixels into linear RGB, can pass them through a simulated colour-vision
 * deficiency, and measures how far apart two colours look. A colour goes through LinearOf, then a
 * vision's Seen, then LabOfLinear, and two of the results go to DeltaE2000. The order matters:
 * both the matrices and the Lab conversion expect linear values, so pixels are averaged after
 * LinearOf and before LabOfLinear. Nothing here changes shared state, and the inline definitions
 * let several sources include the header.
 */
#pragma once

#include <array>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/base/ColorTypes.h"

namespace look_testing {

// How a colour looks to a player with a colour-vision deficiency: the simulation of Machado, Oliveira and
// Fernandes (2009) at full severity, a matrix on linear RGB.
struct ColourVision {
    std::string name;
    // Row by row.
    std::array<float, 9> matrix;

    glm::vec3 Seen(const glm::vec3& linear) const {
        const auto row = [&](int r) {
            return matrix[r * 3] * linear.r + matrix[r * 3 + 1] * linear.g + matrix[r * 3 + 2] * linear.b;
        };
        // The matrices can leave the displayable range: pure red under tritanopia gives a red of
        // 1.255528, cut to 1, and pure blue under protanopia gives a red of -0.204868, raised to
        // 0.
        return glm::clamp(glm::vec3(row(0), row(1), row(2)), glm::vec3(0.0f), glm::vec3(1.0f));
    }
};

// Each matrix row sums to 1 within rounding, so greys and white pass through unchanged; a mistyped
// coefficient would tint them.
inline const std::array<ColourVision, 4> COLOUR_VISIONS{{
    {"normal", {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {"protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f}},
    {"deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f}},
    {"tritanopia",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f}},
}};

inline float LinearChannel(std::uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    // The sRGB curve is a straight line near black and a power above it: channel 10 (0.0392) takes
    // the line and gives about 0.0030, channel 128 (0.502) takes the power and gives about 0.216.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline glm::vec3 LinearOf(const engine::Color32& pixel) {
    return {LinearChannel(pixel.r), LinearChannel(pixel.g), LinearChannel(pixel.b)};
}

// CIE L*a*b* (D65 white) of a linear RGB colour.
inline glm::vec3 LabOfLinear(const glm::vec3& rgb) {
    // X and Z are divided by those of the white point, and Y needs no division because its weights
    // sum to 1. White therefore comes out near (1, 1, 1), which gives L* 100 with a* and b* near
    // 0.
    const glm::vec3 xyz{(0.4124f * rgb.r + 0.3576f * rgb.g + 0.1805f * rgb.b) / 0.95047f,
                        0.2126f * rgb.r + 0.7152f * rgb.g + 0.0722f * rgb.b,
                        (0.0193f * rgb.r + 0.1192f * rgb.g + 0.9505f * rgb.b) / 1.08883f};
    // The straight piece avoids the cube root's endless steepness at 0 and meets it near 0.2069 at
    // the threshold. Black gives 16/116, which makes L* exactly 0 up to rounding.
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(xyz.y) - 16.0f, 500.0f * (f(xyz.x) - f(xyz.y)), 200.0f * (f(xyz.y) - f(xyz.z))};
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), with kL = kC = kH = 1.
inline double DeltaE2000(const glm::vec3& lab1, const glm::vec3& lab2) {
    constexpr double PI = 3.14159265358979323846;
    const auto deg = [](double radians) { return radians * 180.0 / PI; };
    const auto rad = [](double degrees) { return degrees * PI / 180.0; };
    const double L1 = lab1.x, a1 = lab1.y, b1 = lab1.z;
    const double L2 = lab2.x, a2 = lab2.y, b2 = lab2.z;
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2.0;
    const double c7 = std::pow(cBar, 7.0);
    // Stretches a* for colours near grey: g is 0.5 at zero chroma, about 0.146 at 25, and falls
    // towards 0 for vivid colours.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1p = (1.0 + g) * a1;
    const double a2p = (1.0 + g) * a2;
    const double c1p = std::hypot(a1p, b1);
    const double c2p = std::hypot(a2p, b2);
    const auto hue = [&](double b, double ap) {
        if (b == 0.0 && ap == 0.0) {
            return 0.0;
        }
        const double h = deg(std::atan2(b, ap));
        // atan2 answers from -180 to 180, while the steps below expect 0 to 360: -90 becomes 270.
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1p = hue(b1, a1p);
    const double h2p = hue(b2, a2p);
    const double dLp = L2 - L1;
    const double dCp = c2p - c1p;
    double dhp = 0.0;
    // A grey has no hue, so against one the hue difference stays 0. Otherwise the difference takes
    // the short way round the circle: from 350 to 10 is -340, which becomes 20.
    if (c1p * c2p != 0.0) {
        dhp = h2p - h1p;
        if (dhp > 180.0) {
            dhp -= 360.0;
        } else if (dhp < -180.0) {
            dhp += 360.0;
        }
    }
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(rad(dhp / 2.0));
    const double lBarP = (L1 + L2) / 2.0;
    const double cBarP = (c1p + c2p) / 2.0;
    // With a grey on one side, whose hue is 0, the plain sum is already the other colour's hue, so
    // it is halved only when both have one. Across the 0 mark a simple mean would land opposite:
    // 340 and 10 give (350 + 360) / 2 = 355, not 175.
    double hBarP = h1p + h2p;
    if (c1p * c2p != 0.0) {
        if (std::abs(h1p - h2p) <= 180.0) {
            hBarP /= 2.0;
        } else if (h1p + h2p < 360.0) {
            hBarP = (hBarP + 360.0) / 2.0;
        } else {
            hBarP = (hBarP - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(rad(hBarP - 30.0)) + 0.24 * std::cos(rad(2.0 * hBarP)) +
                     0.32 * std::cos(rad(3.0 * hBarP + 6.0)) - 0.20 * std::cos(rad(4.0 * hBarP - 63.0));
    // A bell around hue 275 that reaches 30 degrees there; it confines the rotation term rt to the
    // blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hBarP - 275.0) / 25.0, 2.0));
    const double cBarP7 = std::pow(cBarP, 7.0);
    const double rc = 2.0 * std::sqrt(cBarP7 / (cBarP7 + std::pow(25.0, 7.0)));
    const double sl =
        1.0 + 0.015 * std::pow(lBarP - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lBarP - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cBarP;
    const double sh = 1.0 + 0.015 * cBarP * t;
    const double rt = -std::sin(rad(2.0 * dTheta)) * rc;
    const double l = dLp / sl;
    const double c = dCp / sc;
    const double h = dHp / sh;
    // Swapping the two colours flips the signs of both c and h, so their product, and with it the
    // result, stays the same.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace look_testing
