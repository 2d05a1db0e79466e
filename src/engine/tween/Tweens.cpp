/*
 * Builds tweens by asking a TweenManager for a record, filling in the end state that suits its
 * kind, and wrapping the record's key in a handle for the caller. Moves and scales share one
 * helper and end rotations another, while paths, added rotations and accessor values fill their
 * records themselves. Tweens with an object use the manager of that object's engine; sequences and
 * delayed calls without an owner use the current engine and throw when there is none.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"

namespace engine {
namespace {

// Stands in for an axis index, which is otherwise 0, 1 or 2 for x, y or z.
constexpr int ALL_AXES = -1;

TweenManager& ManagerOf(const Transform& transform) {
    return transform.gameObject().engine().tweens();
}

// Picks the record's kind at compile time. A type that matches no branch is taken for a
// quaternion, so a new value type needs a branch of its own here.
template <class T>
constexpr TweenKind KindOf() {
    if constexpr (std::is_same_v<T, float>) {
        return TweenKind::Float;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return TweenKind::Vec2;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return TweenKind::Vec3;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return TweenKind::Vec4;
    } else {
        return TweenKind::Quat;
    }
}

// Packs a value into the record's four floats, filling the unused ones with zero: a vec2 (3, 4)
// becomes (3, 4, 0, 0). Quaternions do not come through here, as they have their own field.
template <class T>
glm::vec4 Widen(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return {value, 0.0f, 0.0f, 0.0f};
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return {value, 0.0f, 0.0f};
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return {value, 0.0f};
    } else {
        return value;
    }
}

}  // namespace

Tween Tweens::Move(Transform& transform, const glm::vec3& end, double duration) {
    return MoveOn(transform, TweenKind::Position, ALL_AXES, end, duration);
}

Tween Tweens::MoveX(Transform& transform, float end, double duration) {
    // Axis 0 picks x; the zeros only fill the other components and are not targets. The other
    // single-axis moves work the same way.
    return MoveOn(transform, TweenKind::Position, 0, glm::vec3(end, 0.0f, 0.0f), duration);
}

Tween Tweens::MoveY(Transform& transform, float end, double duration) {
    return MoveOn(transform, TweenKind::Position, 1, glm::vec3(0.0f, end, 0.0f), duration);
}

Tween Tweens::MoveZ(Transform& transform, float end, double duration) {
    return MoveOn(transform, TweenKind::Position, 2, glm::vec3(0.0f, 0.0f, end), duration);
}

Tween Tweens::MoveLocal(Transform& transform, const glm::vec3& end, double duration) {
    return MoveOn(transform, TweenKind::LocalPosition, ALL_AXES, end, duration);
}

Tween Tweens::MoveLocalX(Transform& transform, float end, double duration) {
    return MoveOn(transform, TweenKind::LocalPosition, 0, glm::vec3(end, 0.0f, 0.0f), duration);
}

Tween Tweens::MoveLocalY(Transform& transform, float end, double duration) {
    return MoveOn(transform, TweenKind::LocalPosition, 1, glm::vec3(0.0f, end, 0.0f), duration);
}

Tween Tweens::MoveLocalZ(Transform& transform, float end, double duration) {
    return MoveOn(transform, TweenKind::LocalPosition, 2, glm::vec3(0.0f, 0.0f, end), duration);
}

Tween Tweens::Rotate(Transform& transform, const glm::quat& end, double duration) {
    return Turn(transform, TweenKind::Rotation, end, duration);
}

Tween Tweens::Rotate(Transform& transform, const glm::vec3& endEulerDegrees, double duration) {
    // The angles become one end orientation, so whole turns are lost: (0, 360, 0) ends where (0,
    // 0, 0) does. RotateAdd keeps them.
    return Turn(transform, TweenKind::Rotation, Transform::EulerToQuaternion(endEulerDegrees), duration);
}

Tween Tweens::RotateLocal(Transform& transform, const glm::quat& end, double duration) {
    return Turn(transform, TweenKind::LocalRotation, end, duration);
}

Tween Tweens::RotateLocal(Transform& transform, const glm::vec3& endEulerDegrees, double duration) {
    return Turn(transform, TweenKind::LocalRotation, Transform::EulerToQuaternion(endEulerDegrees), duration);
}

Tween Tweens::RotateAdd(Transform& transform, const glm::vec3& eulerDegrees, double duration) {
    TweenRecord& tween = Create(transform, TweenKind::RotationAdd, duration);
    // Stored as degrees and not as a quaternion, which could not tell 720 degrees from no turn at
    // all.
    tween.addDegrees = eulerDegrees;
    return HandleOf(ManagerOf(transform), tween);
}

Tween Tweens::Scale(Transform& transform, const glm::vec3& end, double duration) {
    return MoveOn(transform, TweenKind::Scale, ALL_AXES, end, duration);
}

Tween Tweens::Scale(Transform& transform, float end, double duration) {
    // Spreads the one number over all three axes, so 2 means (2, 2, 2).
    return MoveOn(transform, TweenKind::Scale, ALL_AXES, glm::vec3(end), duration);
}

Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> worldPoints, double duration,
                   const PathOptions& options) {
    TweenRecord& tween = Create(transform, TweenKind::Path, duration);
    // An empty path is reported but not refused: the tween is still made and the caller gets a
    // handle as usual. The test has to come before the points are moved away.
    if (worldPoints.empty()) {
        transform.gameObject().engine().log().Warning("Path tween on " + transform.gameObject().name() +
                                                      " has no points; the object stays where it is");
    }
    tween.path = std::make_unique<TweenPath>();
    tween.path->waypoints = std::move(worldPoints);
    tween.path->options = options;
    return HandleOf(ManagerOf(transform), tween);
}

// T is deduced from the end value alone, because type_identity_t keeps the two functions out of
// deduction; that lets callers pass plain lambdas. With an end of 1.0f, T is float and both
// lambdas convert to the matching std::function.
template <TweenValue T>
Tween Tweens::Value(const Object& owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, const T& end, double duration) {
    TweenManager& manager = owner.engine().tweens();
    // Filed under the owner's id, since an accessor tween has no transform to tie it to an object.
    TweenRecord& tween = manager.Create(KindOf<T>(), duration, owner.id());
    tween.accessor = TweenAccessor<T>{std::move(getter), std::move(setter)};
    // Has to be decided at compile time: Widen has no form for a quaternion, and the other types
    // have no use for endRotation.
    if constexpr (std::is_same_v<T, glm::quat>) {
        tween.endRotation = glm::normalize(end);
    } else {
        tween.endValue = Widen(end);
    }
    return HandleOf(manager, tween);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A further value type needs its own line.
template Tween Tweens::Value<float>(const Object&, std::function<float()>, std::function<void(float)>,
                                    const float&, double);
template Tween Tweens::Value<glm::vec2>(const Object&, std::function<glm::vec2()>,
                                        std::function<void(glm::vec2)>, const glm::vec2&, double);
template Tween Tweens::Value<glm::vec3>(const Object&, std::function<glm::vec3()>,
                                        std::function<void(glm::vec3)>, const glm::vec3&, double);
template Tween Tweens::Value<glm::vec4>(const Object&, std::function<glm::vec4()>,
                                        std::function<void(glm::vec4)>, const glm::vec4&, double);
template Tween Tweens::Value<glm::quat>(const Object&, std::function<glm::quat()>,
                                        std::function<void(glm::quat)>, const glm::quat&, double);

Sequence Tweens::NewSequence() {
    return CurrentManager().CreateSequence();
}

Tween Tweens::DelayedCall(double delay, std::function<void()> call, bool ignoreTimeScale) {
    return CurrentManager().CreateDelayedCall(delay, std::move(call), ignoreTimeScale);
}

Tween Tweens::DelayedCall(const Object& owner, double delay, std::function<void()> call,
                          bool ignoreTimeScale) {
    // Uses the owner's engine, not the current one, so it works without a current engine.
    // SetTarget then ties the call to the owner's lifetime.
    return owner.engine()
        .tweens()
        .CreateDelayedCall(delay, std::move(call), ignoreTimeScale)
        .SetTarget(owner);
}

TweenManager& Tweens::CurrentManager() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("Tweens: no engine is running");
    }
    return engine->tweens();
}

// Files the tween under the game object's id and keeps a plain pointer to the transform. The
// pointer does not keep the transform alive, so the tween must be dropped along with the object.
TweenRecord& Tweens::Create(Transform& transform, TweenKind kind, double duration) {
    TweenRecord& tween = ManagerOf(transform).Create(kind, duration, transform.gameObject().id());
    tween.transform = &transform;
    return tween;
}

// The handle carries the manager and a key, not the address of the record.
Tween Tweens::HandleOf(TweenManager& manager, const TweenRecord& tween) {
    return Tween(manager, manager.KeyOf(tween));
}

// Serves every position and scale tween; the kind tells which property the end value is for. The
// axis lies between -1 and 2, so narrowing it to eight bits loses nothing.
Tween Tweens::MoveOn(Transform& transform, TweenKind kind, int axis, const glm::vec3& end, double duration) {
    TweenRecord& tween = Create(transform, kind, duration);
    tween.axis = static_cast<std::int8_t>(axis);
    tween.endValue = glm::vec4(end, 0.0f);
    return HandleOf(ManagerOf(transform), tween);
}

Tween Tweens::Turn(Transform& transform, TweenKind kind, const glm::quat& end, double duration) {
    TweenRecord& tween = Create(transform, kind, duration);
    // Callers may pass a quaternion of any nonzero length; scaling it to length 1 leaves the
    // rotation it stands for unchanged.
    tween.endRotation = glm::normalize(end);
    return HandleOf(ManagerOf(transform), tween);
}

}  // namespace engine
