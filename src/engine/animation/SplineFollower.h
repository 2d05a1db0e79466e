#pragma once

#include "engine/animation/SplineComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UiEvent.h"

namespace engine {

// Moves its object along a spline path at a constant speed, every Update on game time: round and round a
// closed path, to the end of an open one. The object's world position is set on the path; with
// faceDirection it also turns to look the way it travels.
//
// On an open path, onEndReached is raised in the Update that brings the object to the end it travels towards
// (the start when going backward); it is raised again only after the object has left that end.
class SplineFollower final : public Component {
  public:
    enum class Direction { Forward, Backward };

    static constexpr float DEFAULT_FOLLOW_SPEED = 1.0f;

    // Units per second along the path; negative speeds count as 0.
    float followSpeed = DEFAULT_FOLLOW_SPEED;
    Direction direction = Direction::Forward;
    // Cleared, the object stays where it is.
    bool follow = true;
    bool faceDirection = true;

    SplineComponent* spline() const { return spline_.get(); }
    // Follows `path` from its start (its end when going backward); null stops following.
    void SetSpline(SplineComponent* path);

    // How far along the path the object is, 0 to 1.
    float percent() const;
    void SetPercent(float percent);

    // Reads the path again after its points changed, keeping the share of the way travelled, and puts the
    // object on it.
    void Rebuild();

    UiEvent<>& onEndReached() { return onEndReached_; }

  private:
    void Update() override;

    float PathLength() const;
    void Place();

    Ref<SplineComponent> spline_;
    float distance_ = 0.0f;
    float length_ = 0.0f;
    UiEvent<> onEndReached_;
};

}  // namespace engine
