#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Checks the character map ('cmap' table) the rasteriser will use, which it reads without looking at its
// length: the encoding records, and the one subtable it picks (the last Unicode one, as it does), must lie
// inside the table and be of a format it reads; a format 4 subtable's search fields must be the ones its
// segment count implies, since the search trusts them. Gives back what is wrong, or "" when it can be read.
std::string CheckCharacterMap(std::span<const std::uint8_t> cmap);

}  // namespace engine
