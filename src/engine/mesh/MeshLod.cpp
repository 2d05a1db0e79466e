/*
 * Refuses an empty list or a null mesh once, in the constructor, so later lookups need no such
 * checks.
 */
#include "engine/mesh/MeshLod.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

MeshLod::MeshLod(std::vector<std::shared_ptr<const Mesh>> levels) : levels_(std::move(levels)) {
    if (levels_.empty()) {
        throw std::invalid_argument("MeshLod: needs at least one level");
    }
    if (std::find(levels_.begin(), levels_.end(), nullptr) != levels_.end()) {
        throw std::invalid_argument("MeshLod: a level has no mesh");
    }
}

std::shared_ptr<const MeshLod> MeshLod::Build(
    std::span<const int> segmentCounts,
    const std::function<std::shared_ptr<const Mesh>(int segments)>& build) {
    std::vector<std::shared_ptr<const Mesh>> levels;
    levels.reserve(segmentCounts.size());
    for (const int segments : segmentCounts) {
        levels.push_back(build(segments));
    }
    return std::make_shared<const MeshLod>(std::move(levels));
}

const std::shared_ptr<const Mesh>& MeshLod::Level(int level) const {
    // With three levels, 5 clamps to 2 and -1 to 0. The upper bound makes sense because the
    // constructor guarantees at least one level.
    return levels_[static_cast<std::size_t>(std::clamp(level, 0, levelCount() - 1))];
}

}  // namespace engine
