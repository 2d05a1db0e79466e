/*
 * Shapes a bee's paths from the objects placed under them, puts the bee's follower on one of them,
 * and later sends it off along a way-point path. Validate gathers the parts and way-point
 * positions that the other methods use. While the follower is following, LateUpdate compares this
 * object's position with rebuiltAt_ and rebuilds the paths after a move; BeeFlyAway ends that by
 * turning following off. References that are no longer live are skipped.
 */
#include "board/BeeController.h"

#include <cstddef>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

// A path's shape is given by the objects under it, in order, round and round.
void ShapePathFromAnchors(engine::SplineComponent& path) {
    // The points are world positions, so they go stale when the layer moves and have to be read
    // again.
    std::vector<glm::vec3> points;
    for (const engine::Transform* anchor : path.transform().children()) {
        points.push_back(anchor->position());
    }
    path.spline().SetPoints(std::move(points));
    path.spline().SetClosed(true);
}

}  // namespace

void BeeController::BeeFlyAway() {
    engine().log().Info("Bees are flying away");
    engine::SplineFollower* follower = beeFollower.get();
    if (follower == nullptr) {
        return;
    }
    // The follower has to let go before the tween below moves the same transform, or both would
    // set its position. Clearing follow also stops the rebuilds in LateUpdate.
    follower->follow = false;
    follower->SetEnabled(false);
    if (engine::Animator* animator = beeAnimator.get()) {
        animator->Play(std::string(animator->GetCurrentStateName()), engine::Animator::BASE_LAYER, 0.0);
    }
    // With no way out authored, the bee stops following and stays where it is.
    if (wayPoints.empty()) {
        return;
    }
    const auto pick =
        static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(wayPoints.size())));
    engine::Tweens::Path(follower->transform(), wayPoints[pick].waypointPositions, FLY_AWAY_DURATION,
                         {.lookAhead = FLY_AWAY_LOOK_AHEAD});
}

void BeeController::RebuildSplines() {
    for (const auto& path : splineComputers) {
        if (engine::SplineComponent* live = path.get()) {
            ShapePathFromAnchors(*live);
        }
    }
    // The follower comes after the paths, so that it rebuilds from their new shape and not the old
    // one.
    if (engine::SplineFollower* follower = beeFollower.get()) {
        follower->Rebuild();
    }
    // Start and Validate record this too, so LateUpdate does nothing until the object leaves this
    // position.
    rebuiltAt_ = transform().position();
}

void BeeController::RandomizeBeeSpline() {
    engine::SplineFollower* follower = beeFollower.get();
    if (follower == nullptr || splineComputers.empty()) {
        return;
    }
    engine::Random& random = engine().random();
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(splineComputers.size())));
    follower->direction = random.Value() < 0.5f ? engine::SplineFollower::Direction::Forward
                                                : engine::SplineFollower::Direction::Backward;
    follower->SetSpline(splineComputers[pick].get());
}

void BeeController::RandomizeSize() {
    engine::GameObject* body = beeTransform.get();
    if (!isRandomSize || body == nullptr) {
        return;
    }
    // One size serves all three axes, so the body keeps its proportions.
    const float size = engine().random().Range(MIN_RANDOM_SIZE, MAX_RANDOM_SIZE);
    body->transform().SetLocalScale(glm::vec3(size));
}

// A number outside beeSettings, or an empty entry in it, leaves the bee with the material it has.
void BeeController::SetBeeColor(int colorID) {
    engine::MeshRenderer* renderer = beeMeshRenderer.get();
    if (renderer == nullptr || colorID < 0 || static_cast<std::size_t>(colorID) >= beeSettings.size()) {
        return;
    }
    if (const auto& settings = beeSettings[static_cast<std::size_t>(colorID)]) {
        renderer->SetMaterial(settings->beeMaterial);
    }
}

void BeeController::Validate() {
    splineComputers.clear();
    for (engine::SplineComponent* path : gameObject().GetComponentsInChildren<engine::SplineComponent>()) {
        splineComputers.emplace_back(path);
    }
    beeAnimator = gameObject().GetComponentInChildren<engine::Animator>();
    beeFollower = gameObject().GetComponentInChildren<engine::SplineFollower>();
    for (WaypointID& way : wayPoints) {
        // Clearing first lets Validate run again without doubling the points.
        way.waypointPositions.clear();
        for (const auto& point : way.waypointsTransforms) {
            if (const engine::GameObject* live = point.get()) {
                way.waypointPositions.push_back(live->transform().position());
            }
        }
    }
    // The paths need their shape before the follower is put on one of them.
    RebuildSplines();
    RandomizeBeeSpline();
}

void BeeController::Start() {
    RebuildSplines();
}

void BeeController::LateUpdate() {
    const engine::SplineFollower* follower = beeFollower.get();
    if (follower != nullptr && follower->follow && transform().position() != rebuiltAt_) {
        RebuildSplines();
    }
}
