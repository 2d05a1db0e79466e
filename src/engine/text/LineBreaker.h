#pragma once

#include <optional>
#include <vector>

#include "engine/text/ShapedText.h"

namespace engine {

// One line of a shaped text: glyphs [begin, end) with the spaces at a wrap left out, and its width per em
// without trailing spaces.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

// Breaks each paragraph into lines no wider than `maxWidth` (per em) at breaking spaces, greedily; a word
// wider than that gets a line to itself. Without a width each paragraph is one line.
std::vector<TextLine> BreakLines(const ShapedText& text, std::optional<float> maxWidth);

}  // namespace engine
