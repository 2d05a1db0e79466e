#include "tools/ScreenTapper.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CylinderCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace torte {
namespace {

constexpr int FINGER_ID = 0;
constexpr int RING_POINTS = 12;
// How far inside a shape's edges its surface points keep, as a fraction of its size.
constexpr float EDGE_MARGIN = 0.08f;
// The grid of screen points searched for an empty spot, per side.
constexpr int EMPTY_GRID = 24;

void AddRing(std::vector<glm::vec3>& points, const glm::vec3& center, float radius, float y) {
    for (int i = 0; i < RING_POINTS; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / RING_POINTS;
        points.push_back(center + glm::vec3(radius * std::sin(angle), y, radius * std::cos(angle)));
    }
}

std::vector<glm::vec3> CylinderPoints(const engine::CylinderCollider& cylinder) {
    const glm::vec3 center = cylinder.center();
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

std::vector<glm::vec3> BoxPoints(const engine::BoxCollider& box) {
    const glm::vec3 half = box.size() * (0.5f - EDGE_MARGIN);
    std::vector<glm::vec3> points{box.center() + glm::vec3(0.0f, half.y, 0.0f)};
    constexpr std::array<float, 3> steps{-1.0f, 0.0f, 1.0f};
    for (float x : steps) {
        for (float y : steps) {
            for (float z : steps) {
                points.push_back(box.center() + half * glm::vec3(x, y, z));
            }
        }
    }
    return points;
}

}  // namespace

std::vector<glm::vec3> ScreenTapper::SurfacePoints(const engine::Collider& target) {
    std::vector<glm::vec3> local;
    if (const auto* cylinder = dynamic_cast<const engine::CylinderCollider*>(&target)) {
        local = CylinderPoints(*cylinder);
    } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&target)) {
        local = BoxPoints(*box);
    }
    std::vector<glm::vec3> world;
    world.reserve(local.size());
    for (const glm::vec3& point : local) {
        world.push_back(target.transform().TransformPoint(point));
    }
    return world;
}

bool ScreenTapper::IsInView(const glm::vec2& screen) const {
    const engine::Camera* camera = engine_.cameras().main();
    return camera != nullptr && camera->pixelRect().Contains(screen);
}

const engine::Collider* ScreenTapper::FirstHit(const glm::vec2& screen) const {
    const engine::Camera* camera = engine_.cameras().main();
    engine::RaycastHit hit;
    if (camera == nullptr || !engine_.physics().Raycast(camera->ScreenPointToRay(screen),
                                                        engine::Physics::UNLIMITED_DISTANCE, hit)) {
        return nullptr;
    }
    return hit.collider;
}

std::optional<glm::vec2> ScreenTapper::PointOn(const engine::Collider& target) const {
    const engine::Camera* camera = engine_.cameras().main();
    if (camera == nullptr || !target.isActiveAndEnabled()) {
        return std::nullopt;
    }
    engine_.ui().UpdateLayout();
    for (const glm::vec3& point : SurfacePoints(target)) {
        const glm::vec3 projected = camera->WorldToScreenPoint(point);
        const glm::vec2 screen(projected);
        // The UI's test lays out every canvas, so it comes last.
        if (projected.z > 0.0f && IsInView(screen) && FirstHit(screen) == &target &&
            !engine_.ui().IsPointerOverUi(screen)) {
            return screen;
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> ScreenTapper::EmptyPoint() const {
    const engine::Camera* camera = engine_.cameras().main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    engine_.ui().UpdateLayout();
    const engine::Rect area = camera->pixelRect();
    // Row by row from the bottom, the rows nearest the player first.
    for (int row = 0; row < EMPTY_GRID; ++row) {
        for (int column = 0; column < EMPTY_GRID; ++column) {
            const glm::vec2 screen(area.x + area.width * (static_cast<float>(column) + 0.5f) / EMPTY_GRID,
                                   area.y + area.height * (static_cast<float>(row) + 0.5f) / EMPTY_GRID);
            if (IsInView(screen) && FirstHit(screen) == nullptr && !engine_.ui().IsPointerOverUi(screen)) {
                return screen;
            }
        }
    }
    return std::nullopt;
}

std::vector<glm::vec2> ScreenTapper::ButtonPoints(const engine::Button& button) {
    const engine::Rect area = button.rectTransform().screenRect();
    std::vector<glm::vec2> points{button.rectTransform().screenCenter()};
    constexpr std::array<float, 3> steps{EDGE_MARGIN, 0.5f, 1.0f - EDGE_MARGIN};
    for (float y : steps) {
        for (float x : steps) {
            points.emplace_back(area.x + area.width * x, area.y + area.height * y);
        }
    }
    return points;
}

ScreenTapper::ButtonSpot ScreenTapper::LocateButton(const std::string& objectName) const {
    engine_.ui().UpdateLayout();
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine_.screen().width()),
                              static_cast<float>(engine_.screen().height())};
    const std::string button = "the button on '" + objectName + "'";
    std::string problem = "no button on an object named '" + objectName + "' is shown";
    for (engine::Button* candidate : engine_.FindObjectsOfType<engine::Button>()) {
        if (!candidate->enabled() || candidate->gameObject().name() != objectName ||
            candidate->rectTransform().canvas() == nullptr) {
            continue;
        }
        if (!candidate->IsInteractable()) {
            problem = button + " is shown but cannot be pressed now";
            continue;
        }
        problem = button + " is off the screen";
        for (const glm::vec2& point : ButtonPoints(*candidate)) {
            if (!screen.Contains(point)) {
                continue;
            }
            if (engine_.ui().ControlAt(point) == candidate) {
                return {point, {}};
            }
            if (const engine::Graphic* cover = engine_.ui().Raycast(point)) {
                problem = button + " is covered by '" + cover->gameObject().name() + "'";
            }
        }
    }
    return {std::nullopt, problem};
}

void ScreenTapper::Tap(const glm::vec2& screen) {
    engine::TouchInput& touch = engine_.touch();
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Move, screen);
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Down, screen);
    stepFrame_();
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Up, screen);
    stepFrame_();
}

}  // namespace torte
