#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Names one slot of the object table at one moment: a slot reused by a later object gets a new generation, so
// an old id never resolves to the newcomer. Generation 0 is never live, which makes {} the null id.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

struct ObjectIdHash {
    std::size_t operator()(const ObjectId& id) const {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};

// Scenes are numbered as they are opened; objects kept across loads live in their own scene.
using SceneHandle = std::int32_t;
inline constexpr SceneHandle NO_SCENE = -1;

}  // namespace engine
