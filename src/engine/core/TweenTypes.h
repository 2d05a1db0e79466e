#pragma once

#include <concepts>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How a looping tween begins each new loop.
enum class LoopType {
    // Jumps back to the start value.
    Restart,
    // Plays backwards every other loop.
    Yoyo,
    // Each loop goes on from where the last one ended (tweens only; a sequence restarts instead).
    Incremental,
};

inline constexpr int INFINITE_LOOPS = -1;

// How a path tween moves its object.
struct PathOptions {
    // The path comes back to where the object started.
    bool closed = false;
    // Above 0 the object turns to face the point this fraction of the path ahead of it; 0 keeps its rotation.
    float lookAhead = 0.0f;
    // World up used while facing along the path.
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// Names one tween slot of a tween manager at one moment: a slot reused by a later tween gets a new
// generation, so an old handle never reaches the newcomer. Generation 0 is never used.
struct TweenKey {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// Where Sequence puts a new item: at the end, alongside the last item added, or at a given time.
enum class SequencePlacement { Append, Join, Insert };

// The value types a getter/setter tween can animate. Colours are glm::vec4 (r, g, b, a).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

}  // namespace engine
