/*
 * Moves an object by adding to a distance along a spline and placing it there. The path length is
 * read only in SetSpline and Rebuild, so a spline whose points change needs a Rebuild before the
 * cached length fits again. Place writes the transform from the current distance and is shared by
 * the setters and Update.
 */
#include "engine/animation/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

void SplineFollower::SetSpline(SplineComponent* path) {
    spline_ = path;
    length_ = PathLength();
    distance_ = direction == Direction::Forward ? 0.0f : length_;
    Place();
}

float SplineFollower::percent() const {
    return length_ > 0.0f ? distance_ / length_ : 0.0f;
}

void SplineFollower::SetPercent(float percent) {
    distance_ = std::clamp(percent, 0.0f, 1.0f) * length_;
    Place();
}

void SplineFollower::Rebuild() {
    // The share is taken with the old length: 4 of 10 units becomes 8 of 20.
    const float share = percent();
    length_ = PathLength();
    distance_ = share * length_;
    Place();
}

void SplineFollower::Update() {
    const SplineComponent* path = spline_.get();
    if (!follow || path == nullptr || length_ <= 0.0f) {
        return;
    }
    const float step = std::max(followSpeed, 0.0f) * static_cast<float>(engine().time().deltaTime());
    const float before = distance_;
    distance_ += direction == Direction::Forward ? step : -step;
    if (path->spline().closed()) {
        // On a length of 10, 10.5 wraps to 0.5; fmod keeps the sign, so -0.5 stays negative and
        // becomes 9.5 below.
        distance_ = std::fmod(distance_, length_);
        if (distance_ < 0.0f) {
            distance_ += length_;
        }
        Place();
        return;
    }
    const float end = direction == Direction::Forward ? length_ : 0.0f;
    const bool wasAtEnd = before == end;
    distance_ = std::clamp(distance_, 0.0f, length_);
    Place();
    // Raised after placing, so handlers find the object at the end; standing there already does
    // not raise it again.
    if (distance_ == end && !wasAtEnd) {
        onEndReached_.Invoke();
    }
}

float SplineFollower::PathLength() const {
    const SplineComponent* path = spline_.get();
    return path != nullptr ? path->spline().Length() : 0.0f;
}

void SplineFollower::Place() {
    const SplineComponent* path = spline_.get();
    if (path == nullptr) {
        return;
    }
    const Spline& curve = path->spline();
    transform().SetPosition(curve.EvaluateAtDistance(distance_));
    if (!faceDirection || length_ <= 0.0f) {
        return;
    }
    glm::vec3 heading = curve.TangentAtPercent(percent());
    if (direction == Direction::Backward) {
        heading = -heading;
    }
    // A near-zero tangent gives no direction to look in, so the old rotation stays.
    if (glm::dot(heading, heading) > 1e-8f) {
        transform().LookAt(transform().position() + heading);
    }
}

}  // namespace engine
