/*
 * Finds a screen point for a collider by trial: sample points on the shape are moved to world
 * space, projected through the main camera and tested in turn until one passes. A candidate must
 * lie in front of the camera and inside its view, its ray must hit the collider first, and no UI
 * may cover it. Nothing is kept between calls, so an answer holds for the scene as it was during
 * the call.
 */
#include "engine/input/FingerReach.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/UiFrame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"

namespace engine {
namespace {

constexpr int RING_POINTS = 12;
// How far inside a shape's edges its surface points keep, as a fraction of its size.
constexpr float EDGE_MARGIN = 0.08f;

void AddRing(std::vector<glm::vec3>& points, const glm::vec3& center, float radius, float y) {
    // The points go round the local y axis from +z in steps of 30 degrees.
    for (int i = 0; i < RING_POINTS; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / RING_POINTS;
        points.push_back(center + glm::vec3(radius * std::sin(angle), y, radius * std::cos(angle)));
    }
}

std::vector<glm::vec3> CylinderPoints(const CylinderCollider& cylinder) {
    const glm::vec3 center = cylinder.center();
    // A height of 2 puts the top ring 0.84 above the centre, not 1, so the points stay off the
    // rim, where a ray could slip past.
    const float top = cylinder.height() * (0.5f - EDGE_MARGIN);
    const float radius = cylinder.radius() * (1.0f - EDGE_MARGIN);
    std::vector<glm::vec3> points{center + glm::vec3(0.0f, top, 0.0f)};
    AddRing(points, center, radius * 0.5f, top);
    AddRing(points, center, radius, top);
    // The side, for a layer whose top is covered by the one above.
    AddRing(points, center, cylinder.radius() * 0.98f, 0.0f);
    AddRing(points, center, cylinder.radius() * 0.98f, top * 0.6f);
    AddRing(points, center, cylinder.radius() * 0.98f, -top * 0.6f);
    return points;
}

std::vector<glm::vec3> BoxPoints(const BoxCollider& box) {
    const glm::vec3 half = box.size() * (0.5f - EDGE_MARGIN);
    std::vector<glm::vec3> points{box.center() + glm::vec3(0.0f, half.y, 0.0f)};
    constexpr std::array<float, 3> steps{-1.0f, 0.0f, 1.0f};
    for (float x : steps) {
        for (float y : steps) {
            // The grid has 27 points, inner ones included: a ray from outside through a point in
            // the box meets its surface on the way.
            for (float z : steps) {
                points.push_back(box.center() + half * glm::vec3(x, y, z));
            }
        }
    }
    return points;
}

// Points of the collider's surface, in world space, most central first.
std::vector<glm::vec3> SurfacePoints(const Collider& target) {
    // Another collider type leaves this empty, and PointOn then finds nothing.
    std::vector<glm::vec3> local;
    if (const auto* cylinder = dynamic_cast<const CylinderCollider*>(&target)) {
        local = CylinderPoints(*cylinder);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&target)) {
        local = BoxPoints(*box);
    }
    std::vector<glm::vec3> world;
    world.reserve(local.size());
    for (const glm::vec3& point : local) {
        world.push_back(target.transform().TransformPoint(point));
    }
    return world;
}

}  // namespace

bool FingerReach::IsInView(Engine& engine, const glm::vec2& screen) {
    const Camera* camera = engine.cameras().main();
    return camera != nullptr && camera->pixelRect().Contains(screen);
}

const Collider* FingerReach::FirstHit(Engine& engine, const glm::vec2& screen) {
    const Camera* camera = engine.cameras().main();
    RaycastHit hit;
    if (camera == nullptr ||
        !engine.physics().Raycast(camera->ScreenPointToRay(screen), Physics::UNLIMITED_DISTANCE, hit)) {
        return nullptr;
    }
    return hit.collider;
}

std::optional<glm::vec2> FingerReach::PointOn(Engine& engine, const Collider& target) {
    const Camera* camera = engine.cameras().main();
    if (camera == nullptr || !target.isActiveAndEnabled()) {
        return std::nullopt;
    }
    const UiFrame& ui = engine.ui().Snapshot();
    for (const glm::vec3& point : SurfacePoints(target)) {
        const glm::vec3 projected = camera->WorldToScreenPoint(point);
        const glm::vec2 screen(projected);
        // A point behind the camera can still project into the view, so depth is checked as well.
        // The hit is compared by address: another collider in front, even on the same object,
        // rules the point out.
        if (projected.z > 0.0f && IsInView(engine, screen) && FirstHit(engine, screen) == &target &&
            ui.Raycast(screen) == nullptr) {
            return screen;
        }
    }
    return std::nullopt;
}

}  // namespace engine
