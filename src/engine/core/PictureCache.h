#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/graphics/SpriteTypes.h"

namespace engine {

// Pictures painted in code, kept for as long as the engine runs. The main scene is built again for every
// level, and painting its hand, stars and cake pictures pixel by pixel each time cost most of a load: a
// scene asks here and paints only what no scene painted before. Pictures are immutable, so every scene can
// share one. Not thread-safe: scenes are built on the engine's thread.
class PictureCache final {
  public:
    // The sprite kept under `key`, painted by `paint` the first time the key is asked for. The key names
    // everything the picture depends on (its kind, its size in pixels, its colours).
    const Sprite& Get(const std::string& key, const std::function<Sprite()>& paint);

    std::size_t count() const { return sprites_.size(); }

  private:
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine
