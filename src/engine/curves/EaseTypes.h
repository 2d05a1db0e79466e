#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The named easing curves tweens use. Data files refer to them by these exact names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when nobody picks an ease.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

inline constexpr std::size_t EASE_COUNT = static_cast<std::size_t>(Ease::InOutBounce) + 1;

// Every ease in declaration order, for tools that list them and for tests.
constexpr std::array<Ease, EASE_COUNT> AllEases() {
    std::array<Ease, EASE_COUNT> eases{};
    for (std::size_t i = 0; i < EASE_COUNT; ++i) {
        eases[i] = static_cast<Ease>(i);
    }
    return eases;
}

}  // namespace engine
