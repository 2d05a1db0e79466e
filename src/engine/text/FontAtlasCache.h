#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/text/FontAtlas.h"

namespace engine {

// The font atlases made so far, one for each font, pixel size and outline width, so that text on screens
// of any density is drawn from glyphs baked at the size it is shown at. Atlases live as long as the cache.
// Not thread-safe.
class FontAtlasCache final {
  public:
    // The atlas for these values, made on first use; throws what FontAtlas throws for bad values.
    FontAtlas& Get(const std::shared_ptr<const Font>& font, int pixelSize, int outlineWidth = 0);

    std::size_t size() const { return atlases_.size(); }

  private:
    std::map<std::tuple<const Font*, int, int>, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
