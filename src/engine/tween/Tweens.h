#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenTypes.h"

namespace engine {

class Object;
class Transform;
class TweenManager;
struct TweenRecord;
enum class TweenKind : std::uint8_t;

// Creates tweens on the engine that owns their object. Each starts playing at once (after its delay, if one
// is set) in the tween phase, reads its start value when it starts and writes its exact end value in its last
// frame, where OnComplete runs. Eases default to DEFAULT_EASE (sequences: Linear). Destroying the object
// drops the tween without callbacks.
class Tweens {
  public:
    Tweens() = delete;

    // Position, world and local, all axes or one.
    static Tween Move(Transform& transform, const glm::vec3& end, double duration);
    static Tween MoveX(Transform& transform, float end, double duration);
    static Tween MoveY(Transform& transform, float end, double duration);
    static Tween MoveZ(Transform& transform, float end, double duration);
    static Tween MoveLocal(Transform& transform, const glm::vec3& end, double duration);
    static Tween MoveLocalX(Transform& transform, float end, double duration);
    static Tween MoveLocalY(Transform& transform, float end, double duration);
    static Tween MoveLocalZ(Transform& transform, float end, double duration);

    // To an end rotation the short way, world or local. Euler angles in degrees as Transform reads them.
    static Tween Rotate(Transform& transform, const glm::quat& end, double duration);
    static Tween Rotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration);
    static Tween RotateLocal(Transform& transform, const glm::quat& end, double duration);
    static Tween RotateLocal(Transform& transform, const glm::vec3& endEulerDegrees, double duration);
    // Adds degrees about the world axes to the world rotation, any amount: (0, 720, 0) spins twice about up.
    static Tween RotateAdd(Transform& transform, const glm::vec3& eulerDegrees, double duration);

    // Local scale.
    static Tween Scale(Transform& transform, const glm::vec3& end, double duration);
    static Tween Scale(Transform& transform, float end, double duration);

    // Moves along a Catmull-Rom curve from where the object is when the tween starts through the world
    // points, at constant speed along the curve (before the ease).
    static Tween Path(Transform& transform, std::vector<glm::vec3> worldPoints, double duration,
                      const PathOptions& options = {});

    // Any value reached through a getter and a setter, e.g. an alpha, a slider value or a colour (glm::vec4).
    // `owner` is what the setter writes into: destroying it drops the tween.
    template <TweenValue T>
    static Tween Value(const Object& owner, std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, const T& end, double duration);

    // An empty sequence on the current engine.
    static engine::Sequence NewSequence();
    // Calls `call` once after `delay` seconds. The owned form is dropped when `owner` is destroyed: use it
    // whenever the call touches the owner.
    static Tween DelayedCall(double delay, std::function<void()> call, bool ignoreTimeScale = false);
    static Tween DelayedCall(const Object& owner, double delay, std::function<void()> call,
                             bool ignoreTimeScale = false);

  private:
    static TweenManager& CurrentManager();
    static TweenRecord& Create(Transform& transform, TweenKind kind, double duration);
    static Tween HandleOf(TweenManager& manager, const TweenRecord& tween);
    static Tween MoveOn(Transform& transform, TweenKind kind, int axis, const glm::vec3& end,
                        double duration);
    static Tween Turn(Transform& transform, TweenKind kind, const glm::quat& end, double duration);
};

}  // namespace engine
