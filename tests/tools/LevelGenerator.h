#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace tools_testing {

// A small random level file for a seed, the same on every machine: three to six plates on the test camera's
// grid, one or two target cakes whose layers lie shuffled over the plates among a few others, and by chance
// any of: a candy target (with the three layers that merge into it), an Ordered or Challenge type, a plate
// that never merges, an over-full plate, a lock group opened by a key in a target cake, a double lock with
// one or two keys, a bee-covered layer. Many of them cannot be won; the solver decides.
nlohmann::json GenerateLevel(std::uint32_t seed);

}  // namespace tools_testing
