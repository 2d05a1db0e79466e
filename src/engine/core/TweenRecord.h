#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineTypes.h"
#include "engine/core/TweenTypes.h"
#include "engine/curves/EaseTypes.h"
#include "engine/curves/Spline.h"

// The tween manager's internal bookkeeping; game code works with Tween and Sequence handles instead.
namespace engine {

class Transform;

// What a tween writes to.
enum class TweenKind : std::uint8_t {
    Position,
    LocalPosition,
    Scale,
    Rotation,
    LocalRotation,
    // Adds a rotation about world axes to the world rotation; can turn past 360 degrees.
    RotationAdd,
    Path,
    Float,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    // A delayed callback: no value, only OnComplete.
    Callback,
    Sequence,
};

inline constexpr std::uint32_t NO_SLOT = std::numeric_limits<std::uint32_t>::max();
// The position of a sequence that has not played yet in this pass: before every item, even those at 0.
inline constexpr double BEFORE_START = -std::numeric_limits<double>::infinity();

template <class T>
struct TweenAccessor {
    std::function<T()> get;
    std::function<void(T)> set;
};
using AnyTweenAccessor =
    std::variant<std::monostate, TweenAccessor<float>, TweenAccessor<glm::vec2>, TweenAccessor<glm::vec3>,
                 TweenAccessor<glm::vec4>, TweenAccessor<glm::quat>>;

// Where a tween stands within its loops: whole loops that add to the value (incremental loops only) and the
// eased progress of the current loop.
struct TweenPoint {
    double cycles = 0.0;
    double eased = 0.0;
    // Playing backwards (a yoyo's way back).
    bool reversed = false;
};

struct TweenPath {
    std::vector<glm::vec3> waypoints;
    PathOptions options;
    // Built when the tween starts, from the object's position then through the waypoints.
    Spline spline;
};

struct SequenceItem {
    std::uint32_t slot = NO_SLOT;
    double at = 0.0;
    // The item's delay and all its loops.
    double span = 0.0;
};

struct SequenceTimeline {
    std::vector<SequenceItem> items;
    // Scratch list of the items one sweep touches, sized once when the sequence starts.
    std::vector<std::uint32_t> sweep;
    // Where the last Append, Join, Insert or interval went.
    double lastItemAt = 0.0;
    double loop = 0.0;
    double position = BEFORE_START;
};

struct TweenRecord {
    std::uint32_t slot = NO_SLOT;
    std::uint32_t generation = 1;
    bool inUse = false;
    // Not yet completed, killed or dropped.
    bool alive = false;
    // Its delay is over and its start value has been read.
    bool started = false;
    bool paused = false;
    bool relative = false;
    bool ignoreTimeScale = false;
    // Being played right now; a Complete() from one of its own callbacks waits until the step is done.
    bool playing = false;
    bool completeRequested = false;
    TweenKind kind = TweenKind::Callback;
    // -1 for all axes, else the one axis a position tween moves.
    std::int8_t axis = -1;
    Ease ease = DEFAULT_EASE;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    // The sequence this tween belongs to, or NO_SLOT for a tween that plays on its own.
    std::uint32_t parent = NO_SLOT;

    // One loop, in seconds.
    double duration = 0.0;
    double delay = 0.0;
    // When it was created, on its own clock; it starts at anchor + delay.
    double anchor = 0.0;
    double pausedAt = 0.0;
    // Seconds played since the delay, loops included.
    double elapsed = 0.0;

    // The object whose value it animates and the object it is tied to: destroying either drops the tween.
    ObjectId target;
    ObjectId link;
    Transform* transform = nullptr;

    glm::vec4 startValue{0.0f};
    glm::vec4 endValue{0.0f};
    glm::vec4 changeValue{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The short way from the start to the end rotation, or the degrees a RotationAdd tween adds.
    glm::vec3 turnAxis{0.0f, 1.0f, 0.0f};
    float turnAngle = 0.0f;
    glm::vec3 addDegrees{0.0f};

    AnyTweenAccessor accessor;
    std::unique_ptr<TweenPath> path;
    std::unique_ptr<SequenceTimeline> timeline;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::string id;
};

}  // namespace engine
