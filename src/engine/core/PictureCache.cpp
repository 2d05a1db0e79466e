/*
 * Looks sprites up by key and paints on a miss.
 */
#include "engine/core/PictureCache.h"

namespace engine {

const Sprite& PictureCache::Get(const std::string& key, const std::function<Sprite()>& paint) {
    const auto found = sprites_.find(key);
    if (found != sprites_.end()) {
        return found->second;
    }
    // Map elements stay put on rehashing, so references returned earlier remain valid.
    return sprites_.emplace(key, paint()).first->second;
}

}  // namespace engine
