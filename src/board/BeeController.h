#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "board/BeeSettingsSO.h"
#include "board/WaypointID.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineComponent.h"
#include "engine/animation/SplineFollower.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"

namespace engine {
class Transform;
}

// One bee of a bee-covered layer: it circles the layer on one of its paths until the layer is released, then
// flies off along one of its way-point paths.
class BeeController final : public engine::Component {
  public:
    static constexpr float MIN_RANDOM_SIZE = 0.93f;
    static constexpr float MAX_RANDOM_SIZE = 0.98f;
    static constexpr double FLY_AWAY_DURATION = 3.0;
    // How far ahead along the way out the bee looks, as a share of the path.
    static constexpr float FLY_AWAY_LOOK_AHEAD = 0.01f;

    // The closed paths round the layer (Validate).
    std::vector<engine::Ref<engine::SplineComponent>> splineComputers;
    // The body, scaled by RandomizeSize.
    engine::Ref<engine::GameObject> beeTransform;
    engine::Ref<engine::MeshRenderer> beeMeshRenderer;
    // The wing beat (Validate).
    engine::Ref<engine::Animator> beeAnimator;
    // Carries the bee round its path (Validate).
    engine::Ref<engine::SplineFollower> beeFollower;
    bool isRandomSize = false;
    std::vector<WaypointID> wayPoints;
    // Bee looks, indexed by colour number.
    std::vector<std::shared_ptr<const BeeSettingsSO>> beeSettings;

    // Sends the bee off along a randomly chosen way-point path; it stays where the path ends.
    void BeeFlyAway();
    // Makes the paths and the follower take their current shape at once.
    void RebuildSplines();
    // Puts the follower on a random path, in a random direction.
    void RandomizeBeeSpline();
    void RandomizeSize();
    void SetBeeColor(int colorID);

    // Authoring refresh: collects the paths, the animator and the follower, records the way-points' world
    // positions and picks the bee's path.
    void Validate();

  private:
    void Start() override;
    // The paths are anchored to the layer: when the layer moves, they are rebuilt where it now is.
    void LateUpdate() override;

    glm::vec3 rebuiltAt_{0.0f};
};
