#pragma once

#include <memory>
#include <string_view>

#include "engine/base/GeometryTypes.h"
#include "engine/text/FontAtlasCache.h"
#include "engine/text/TextTypes.h"

namespace engine {

// Sets UTF-8 text in a rectangle: lines broken at spaces or newlines, aligned, each glyph a quad on whole
// screen pixels with its place in the atlas of the size the text is shown at.
class TextLayout final {
  public:
    TextLayout() = delete;

    // Lines run from the rectangle's top edge down (y up); horizontal alignment applies to each line on
    // its own. Throws std::invalid_argument for a null font or sizes, spacing or density that are not
    // finite and above zero (an outline may be zero), or a minimum size above the maximum.
    static TextLayoutResult Layout(FontAtlasCache& atlases, const std::shared_ptr<const Font>& font,
                                   std::string_view text, const Rect& rect, const TextStyle& style);
};

}  // namespace engine
