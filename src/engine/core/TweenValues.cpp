/*
 * Reads a tween's start value from its target and later writes the value for any point of its
 * timeline. CaptureStart has to come first, because it leaves in the record what ApplyPoint works
 * from: start, end and change for vectors, an axis and angle for rotations, a spline for paths.
 * The tween's kind picks the branch in both. Float and vector kinds share one vec4 form, with
 * unused components set to zero on reading and dropped on writing. Values go to the Transform, or
 * through the getter and setter of the stored accessor.
 */
#include "engine/core/TweenValues.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Below this a direction is too short to face along.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;
// Waypoints closer than this to the one before add nothing to a path.
constexpr float MIN_WAYPOINT_GAP = 1e-6f;

template <class T>
TweenAccessor<T>& AccessorOf(TweenRecord& tween) {
    // The kind must match the type held in the variant, or std::get throws
    // std::bad_variant_access.
    return std::get<TweenAccessor<T>>(tween.accessor);
}

// Call it once per start: with a relative tween the end value is overwritten, so a second call
// would add the start again. Start 3 and a relative end of 2 give end 5 and change 2.
void CaptureVector(TweenRecord& tween, const glm::vec4& start) {
    tween.startValue = start;
    if (tween.relative) {
        tween.endValue += start;
    }
    tween.changeValue = tween.endValue - start;
}

// Stores the turn as one axis and one angle, so that RotationAt only has to scale the angle.
void CaptureTurn(TweenRecord& tween, const glm::quat& start) {
    tween.startRotation = start;
    if (tween.relative) {
        // The relative turn goes on the left, so it is applied after the start rotation, about the
        // axes of the space the start was read in.
        tween.endRotation = glm::normalize(tween.endRotation * start);
    }
    // The turn that leads from start to end: turn * start gives the end rotation again.
    glm::quat turn = glm::normalize(tween.endRotation * glm::inverse(start));
    // q and -q are the same rotation, but a negative w means the long way round. A w of -0.5 would
    // give 240 degrees; negated to 0.5 it gives 120. The angle therefore never passes 180 degrees,
    // for relative tweens too.
    if (turn.w < 0.0f) {
        turn = -turn;
    }
    // Rounding can leave w slightly above 1, where acos would return NaN; hence the clamp. The
    // angle is in radians.
    tween.turnAngle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    const glm::vec3 axis(turn.x, turn.y, turn.z);
    const float axisLength = glm::length(axis);
    // When start and end are equal there is no axis to normalise. The angle is then 0, so any unit
    // axis will do.
    tween.turnAxis = axisLength > 0.0f ? axis / axisLength : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Builds the spline from the object's current world position, which becomes its first point.
void CapturePath(TweenRecord& tween) {
    TweenPath& path = *tween.path;
    const glm::vec3 start = tween.transform->position();
    std::vector<glm::vec3> points;
    points.reserve(path.waypoints.size() + 1);
    points.push_back(start);
    for (const glm::vec3& waypoint : path.waypoints) {
        // Relative waypoints all count from the start, not from the waypoint before: start x 1
        // with waypoints 1 and 2 gives points at 2 and 3.
        const glm::vec3 point = tween.relative ? start + waypoint : waypoint;
        // The gap is measured to the last point kept, not to the last waypoint read.
        if (glm::distance(point, points.back()) > MIN_WAYPOINT_GAP) {
            points.push_back(point);
        }
    }
    // Has to be read before the points are moved into the spline. A closed path ends where it
    // began, so its change is zero and incremental loops do not shift it.
    const glm::vec3 end = path.options.closed ? start : points.back();
    path.spline = Spline(std::move(points), path.options.closed);
    tween.startValue = glm::vec4(start, 0.0f);
    tween.endValue = glm::vec4(end, 0.0f);
    tween.changeValue = tween.endValue - tween.startValue;
}

// Serves the kinds that write a vector to a Transform; the transform must not be null.
void WriteVector(TweenRecord& tween, const glm::vec4& value) {
    Transform& transform = *tween.transform;
    const glm::vec3 xyz(value);
    switch (tween.kind) {
        case TweenKind::Position:
            if (tween.axis < 0) {
                transform.SetPosition(xyz);
            } else {
                // Only the one axis is replaced in the position as it is now, so other code or
                // another tween can move the remaining axes meanwhile.
                glm::vec3 position = transform.position();
                position[tween.axis] = xyz[tween.axis];
                transform.SetPosition(position);
            }
            break;
        case TweenKind::LocalPosition:
            if (tween.axis < 0) {
                transform.SetLocalPosition(xyz);
            } else {
                glm::vec3 position = transform.localPosition();
                position[tween.axis] = xyz[tween.axis];
                transform.SetLocalPosition(position);
            }
            break;
        case TweenKind::Scale:
            transform.SetLocalScale(xyz);
            break;
        default:
            break;
    }
}

void WriteCustom(TweenRecord& tween, const glm::vec4& value) {
    switch (tween.kind) {
        case TweenKind::Float:
            AccessorOf<float>(tween).set(value.x);
            break;
        case TweenKind::Vec2:
            AccessorOf<glm::vec2>(tween).set(glm::vec2(value));
            break;
        case TweenKind::Vec3:
            AccessorOf<glm::vec3>(tween).set(glm::vec3(value));
            break;
        case TweenKind::Vec4:
            AccessorOf<glm::vec4>(tween).set(value);
            break;
        default:
            break;
    }
}

void WriteRotation(TweenRecord& tween, const glm::quat& rotation) {
    switch (tween.kind) {
        case TweenKind::Rotation:
        case TweenKind::RotationAdd:
            tween.transform->SetRotation(rotation);
            break;
        case TweenKind::LocalRotation:
            tween.transform->SetLocalRotation(rotation);
            break;
        case TweenKind::Quat:
            // Multiplying rotations can drift off unit length through rounding, so the setter is
            // given a normalised one.
            AccessorOf<glm::quat>(tween).set(glm::normalize(rotation));
            break;
        default:
            break;
    }
}

glm::quat RotationAt(const TweenRecord& tween, float progress) {
    if (tween.kind == TweenKind::RotationAdd) {
        // The degrees are scaled before they become a quaternion, which is what keeps whole turns:
        // 720 degrees at progress 0.5 is 360, while a quaternion for 720 would show no turn.
        return Transform::EulerToQuaternion(tween.addDegrees * progress) * tween.startRotation;
    }
    return glm::angleAxis(tween.turnAngle * progress, tween.turnAxis) * tween.startRotation;
}

// Turns the object towards where it is heading: the point a little further along the path, or the tangent
// where that point is too close (the end of an open path).
void FaceAlongPath(TweenRecord& tween, float percent, bool reversed) {
    const TweenPath& path = *tween.path;
    const float step = reversed ? -path.options.lookAhead : path.options.lookAhead;
    float aheadPercent = percent + step;
    if (!path.options.closed) {
        // An open path has nothing beyond its ends: 0.95 with a look-ahead of 0.1 looks at 1, not
        // 1.05.
        aheadPercent = std::clamp(aheadPercent, 0.0f, 1.0f);
    }
    // Both points come straight from the spline. The offset of incremental loops would cancel out
    // in the difference, so it is not needed here.
    glm::vec3 direction =
        path.spline.EvaluateAtPercent(aheadPercent) - path.spline.EvaluateAtPercent(percent);
    if (glm::length(direction) < MIN_DIRECTION_LENGTH) {
        // The tangent follows the path forwards, so it is flipped on a yoyo's way back.
        direction = path.spline.TangentAtPercent(percent) * (reversed ? -1.0f : 1.0f);
    }
    const float length = glm::length(direction);
    // With no usable heading the object keeps the rotation it has.
    if (length < MIN_DIRECTION_LENGTH) {
        return;
    }
    direction /= length;
    const glm::vec3 up = glm::normalize(path.options.up);
    // A heading parallel to up leaves the roll undefined, and quatLookAt could not build a
    // rotation from it.
    if (glm::length(glm::cross(direction, up)) < MIN_DIRECTION_LENGTH) {
        return;
    }
    tween.transform->SetRotation(glm::quatLookAt(direction, up));
}

void ApplyPath(TweenRecord& tween, const TweenPoint& point, bool atEnd) {
    const TweenPath& path = *tween.path;
    const auto percent = static_cast<float>(point.eased);
    // Every finished incremental loop shifts the whole path by its start-to-end distance: a change
    // of 4 along x after 2 cycles adds 8.
    const glm::vec3 offset = glm::vec3(tween.changeValue) * static_cast<float>(point.cycles);
    tween.transform->SetPosition(atEnd ? glm::vec3(tween.endValue)
                                       : path.spline.EvaluateAtPercent(percent) + offset);
    if (path.options.lookAhead > 0.0f) {
        FaceAlongPath(tween, percent, point.reversed);
    }
}

}  // namespace

// Callback and Sequence have no value of their own, so nothing is read for them.
void CaptureStart(TweenRecord& tween) {
    switch (tween.kind) {
        case TweenKind::Position:
            CaptureVector(tween, glm::vec4(tween.transform->position(), 0.0f));
            break;
        case TweenKind::LocalPosition:
            CaptureVector(tween, glm::vec4(tween.transform->localPosition(), 0.0f));
            break;
        case TweenKind::Scale:
            CaptureVector(tween, glm::vec4(tween.transform->localScale(), 0.0f));
            break;
        case TweenKind::Float:
            CaptureVector(tween, glm::vec4(AccessorOf<float>(tween).get(), 0.0f, 0.0f, 0.0f));
            break;
        case TweenKind::Vec2:
            CaptureVector(tween, glm::vec4(AccessorOf<glm::vec2>(tween).get(), 0.0f, 0.0f));
            break;
        case TweenKind::Vec3:
            CaptureVector(tween, glm::vec4(AccessorOf<glm::vec3>(tween).get(), 0.0f));
            break;
        case TweenKind::Vec4:
            CaptureVector(tween, AccessorOf<glm::vec4>(tween).get());
            break;
        case TweenKind::Rotation:
            CaptureTurn(tween, tween.transform->rotation());
            break;
        case TweenKind::LocalRotation:
            CaptureTurn(tween, tween.transform->localRotation());
            break;
        case TweenKind::Quat:
            CaptureTurn(tween, glm::normalize(AccessorOf<glm::quat>(tween).get()));
            break;
        case TweenKind::RotationAdd:
            // Does not go through CaptureTurn, which would cut the turn down to the short way. The
            // start rotation must be set first, since RotationAt builds on it.
            tween.startRotation = tween.transform->rotation();
            tween.endRotation = glm::normalize(RotationAt(tween, 1.0f));
            break;
        case TweenKind::Path:
            CapturePath(tween);
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence:
            break;
    }
}

void ApplyPoint(TweenRecord& tween, const TweenPoint& point) {
    const bool atStart = point.cycles == 0.0 && point.eased == 0.0;
    // The stored end value holds only while no whole cycles are added; after that the end has
    // moved on. The exact value is written because start + (end - start) can miss the end by a
    // rounding error.
    const bool atEnd = point.cycles == 0.0 && point.eased == 1.0;
    // Whole cycles and the current loop make one factor: start 10, change 4, cycles 2 and eased
    // 0.25 give 10 + 4 * 2.25 = 19.
    const auto progress = static_cast<float>(point.cycles + point.eased);
    switch (tween.kind) {
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::Scale:
        case TweenKind::Float:
        case TweenKind::Vec2:
        case TweenKind::Vec3:
        case TweenKind::Vec4: {
            const glm::vec4 value = atEnd     ? tween.endValue
                                    : atStart ? tween.startValue
                                              : tween.startValue + tween.changeValue * progress;
            // A tween without a transform is a getter/setter tween and writes through its
            // accessor.
            if (tween.transform != nullptr) {
                WriteVector(tween, value);
            } else {
                WriteCustom(tween, value);
            }
            break;
        }
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
        case TweenKind::RotationAdd:
        case TweenKind::Quat:
            // The turn kinds add whole cycles to the angle in the same way as vectors do to the
            // value.
            WriteRotation(tween, atEnd     ? tween.endRotation
                                 : atStart ? tween.startRotation
                                           : RotationAt(tween, progress));
            break;
        case TweenKind::Path:
            ApplyPath(tween, point, atEnd);
            break;
        case TweenKind::Callback:
        case TweenKind::Sequence:
            break;
    }
}

}  // namespace engine
