#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Checks every glyph outline of a TrueType 'glyf' table before the rasteriser reads it, which trusts the
// counts inside an outline: a simple glyph's points, flags and coordinates must fit in the glyph's own
// bytes, and a composite glyph's parts must fit too and name existing glyphs without nesting deeper than a
// font needs (which also rules out a glyph made of itself). `locations` are the glyph index's offsets into
// the table, one more than there are glyphs, already known to be in order and inside it. Gives back what is
// wrong, or "" when every outline can be read.
std::string CheckGlyphOutlines(std::span<const std::uint8_t> glyf, const std::vector<std::size_t>& locations);

}  // namespace engine
