/*
 * Returns the stored atlas for a font, pixel size and outline width, building it first if needed.
 */
#include "engine/text/FontAtlasCache.h"

namespace engine {

FontAtlas& FontAtlasCache::Get(const std::shared_ptr<const Font>& font, int pixelSize, int outlineWidth) {
    // The raw pointer works as a key because the stored atlas co-owns the font, so its address
    // cannot be reused.
    const auto key = std::make_tuple(font.get(), pixelSize, outlineWidth);
    auto found = atlases_.find(key);
    if (found == atlases_.end()) {
        found = atlases_.emplace(key, std::make_unique<FontAtlas>(font, pixelSize, outlineWidth)).first;
    }
    return *found->second;
}

}  // namespace engine
