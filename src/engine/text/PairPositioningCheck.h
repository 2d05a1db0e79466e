#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Checks the parts of a 'GPOS' table the rasteriser reads for kerning, which it follows without looking at
// the table's length: the lookup list, every pair adjustment lookup and subtable, their coverage and class
// definitions, and every pair set and class record a glyph pair can reach must lie inside the table. Gives
// back what is wrong, or "" when kerning can be read.
std::string CheckPairPositioning(std::span<const std::uint8_t> gpos);

}  // namespace engine
