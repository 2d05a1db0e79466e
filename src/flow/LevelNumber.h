#pragma once

#include <cstdint>
#include <limits>

// The level number a player has reached counts up by one a win. On the last number a 32-bit counter holds it
// stops instead of wrapping round: a win there keeps it.
inline constexpr std::int32_t MAX_LEVEL_NUMBER = std::numeric_limits<std::int32_t>::max();

// The number stored after a win on level `number`.
constexpr std::int32_t NextLevelNumber(std::int32_t number) {
    return number < MAX_LEVEL_NUMBER ? number + 1 : MAX_LEVEL_NUMBER;
}
