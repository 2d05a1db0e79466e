#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Where a font's table directory starts in a TrueType or OpenType file (the first font of a collection),
// or why the bytes cannot be read as one.
struct FontTablesLocation {
    std::size_t offset = 0;
    std::string error;
};

// Checks the file's structure before the rasteriser trusts it: the tables it needs are present and lie
// inside the file, the glyph and metric tables are as long as their headers say, and the character map,
// the kerning and every glyph outline it reads lie inside their tables. Only TrueType outlines are taken.
// Cut-off and garbled files fail here with a reason instead of being read past their end.
FontTablesLocation LocateFontTables(std::span<const std::uint8_t> bytes);

}  // namespace engine
