#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/BoardTypes.h"

// The most a level file may hold. Each is checked before the work that grows with it, so that a broken or
// hostile file is refused at once with the field it oversteps; docs/limits.md lists them with the others.

// Layers standing on one plate when the level starts (the plates of a level: MAX_STACK_POSITIONS).
inline constexpr std::size_t MAX_PLATE_LAYERS = 30;
inline constexpr std::size_t MAX_LEVEL_TARGETS = 30;
// A target cake is built on one plate.
inline constexpr std::size_t MAX_TARGET_LAYERS = MAX_PLATE_LAYERS;
// The authoring action adds one entry per layer each time it runs; room for it to have run a few times.
inline constexpr std::size_t MAX_TARGET_UPGRADES = 4 * MAX_TARGET_LAYERS;
// Entries of one of a tutorial's layer lists.
inline constexpr std::size_t MAX_TUTORIAL_LAYERS = MAX_STACK_POSITIONS * MAX_PLATE_LAYERS;

// The step budget, shown as "MOVES N".
inline constexpr std::int32_t MAX_STEPS = 9999;
// Cakes to finish for the win.
inline constexpr std::int32_t MAX_WIN_AMOUNT = 999;
// Target ids are the order numbers the orders panel shows (plus one).
inline constexpr std::int32_t MAX_TARGET_ID = 9999;
// Finished cakes a bee layer waits for, shown on its counter.
inline constexpr std::int32_t MAX_BEE_NUMBER = 99;
// Locks still closed on one layer: a double lock has two.
inline constexpr std::int32_t MAX_LOCK_AMOUNT = 2;
