#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace engine {

// One shape made at several levels of detail, the finest first, every mesh built once when the set is made
// and shared by every renderer that draws the shape. A MeshRenderer given one draws the level its LodGroup
// picks for the size the object shows on screen.
class MeshLod {
  public:
    // Throws std::invalid_argument when there is no mesh or one is missing.
    explicit MeshLod(std::vector<std::shared_ptr<const Mesh>> levels);

    // One level per segment count, finest first: `build` makes the shape with that many segments round it.
    static std::shared_ptr<const MeshLod> Build(
        std::span<const int> segmentCounts,
        const std::function<std::shared_ptr<const Mesh>(int segments)>& build);

    const std::shared_ptr<const Mesh>& finest() const { return levels_.front(); }
    // Levels past the coarsest draw the coarsest.
    const std::shared_ptr<const Mesh>& Level(int level) const;
    int levelCount() const { return static_cast<int>(levels_.size()); }

  private:
    std::vector<std::shared_ptr<const Mesh>> levels_;
};

}  // namespace engine
