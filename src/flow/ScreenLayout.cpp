/*
 * Measures where the board and the interface sit on the screen. BoardPoints gathers world-space
 * outline points from the colliders of plates and layers, and ProjectedRect turns such points into
 * a screen rectangle through a camera. Elements lists the rectangles of buttons and HudElements,
 * and FreeArea takes such a list and returns the room left between them. Nothing is kept between
 * calls, so a result holds only for the scene, camera and screen size at the time of the call.
 */
#include "flow/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "framework/HudElement.h"
#include "rules/BoardTypes.h"

namespace {

// Points on each rim, 22.5 degrees apart. The polygon they form falls short of the true circle by
// at most about 2% of the radius.
constexpr int RIM_POINTS = 16;

// The body a finger taps, as points of its outline in world space: a cylinder's two rims or a box's corners.
void AddColliderOutline(const engine::Collider* collider, std::vector<glm::vec3>& points) {
    // A missing collider adds no points, and neither does one that is not a cylinder or a box.
    if (collider == nullptr) {
        return;
    }
    std::vector<glm::vec3> local;
    if (const auto* cylinder = dynamic_cast<const engine::CylinderCollider*>(collider)) {
        for (const float side : {-0.5f, 0.5f}) {
            for (int i = 0; i < RIM_POINTS; ++i) {
                const float angle = glm::two_pi<float>() * static_cast<float>(i) / RIM_POINTS;
                local.push_back(cylinder->center() + glm::vec3(cylinder->radius() * std::cos(angle),
                                                               side * cylinder->height(),
                                                               cylinder->radius() * std::sin(angle)));
            }
        }
    } else if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks the side on one axis: 5 is binary 101 and gives (0.5,
            // -0.5, 0.5).
            const glm::vec3 side((corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                                 (corner & 4) != 0 ? 0.5f : -0.5f);
            local.push_back(box->center() + side * box->size());
        }
    }
    for (const glm::vec3& point : local) {
        // Centre, radius and size are in the collider's own space, so the points need its
        // transform to reach the world.
        points.push_back(collider->transform().TransformPoint(point));
    }
}

// Lying on its plate where its stack order puts it, not lifted or on its way.
bool Resting(const StackLayer& layer, const StackPosition& plate) {
    // Stack orders count from 1: order 1 rests at the plate's own height, order 3 two layer
    // heights above it.
    const float rest =
        plate.transform().position().y + CAKE_LAYER_HEIGHT * static_cast<float>(layer.currentStackOrder - 1);
    // Only the height is compared, and a layer has to be less than one layer height away from its
    // place.
    return std::abs(layer.transform().position().y - rest) < CAKE_LAYER_HEIGHT;
}

// Leaves out what has no place on the screen: inactive objects, those without a canvas and those
// with an empty rectangle. An empty one would otherwise still push the edges in FreeArea.
void AddElement(engine::GameObject& object, std::vector<ScreenLayout::Element>& elements) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr || rect->canvas() == nullptr) {
        return;
    }
    const engine::Rect area = rect->screenRect();
    if (area.width > 0.0f && area.height > 0.0f) {
        elements.push_back({object.name(), area});
    }
}

}  // namespace

// A missing or inactive plate is skipped together with its layers. The result is empty when
// nothing qualifies, which ProjectedRect turns into no rectangle.
std::vector<glm::vec3> ScreenLayout::BoardPoints(const Level& level, bool restingOnly) {
    std::vector<glm::vec3> points;
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        if (!plate || !plate->gameObject().activeInHierarchy()) {
            continue;
        }
        AddColliderOutline(plate->stackPositionCollider.get(), points);
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            if (layer && !layer->isFinishedStack && layer->gameObject().activeInHierarchy() &&
                (!restingOnly || Resting(*layer, *plate))) {
                AddColliderOutline(layer->layerCollider.get(), points);
            }
        }
    }
    return points;
}

std::optional<engine::Rect> ScreenLayout::ProjectedRect(const std::vector<glm::vec3>& points,
                                                        const engine::Camera& camera) {
    std::optional<glm::vec2> min;
    glm::vec2 max(0.0f);
    for (const glm::vec3& point : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // A depth of zero or less is at or behind the camera, where a projected position means
        // nothing.
        if (screen.z <= 0.0f) {
            continue;
        }
        // An empty `min` doubles as the sign that no point has been in front of the camera yet.
        min = min ? glm::min(*min, glm::vec2(screen)) : glm::vec2(screen);
        max = glm::max(max, glm::vec2(screen));
    }
    if (!min) {
        return std::nullopt;
    }
    // Points at (100, 200) and (300, 500) give a rectangle at (100, 200), 200 wide and 300 high.
    return engine::Rect{min->x, min->y, max.x - min->x, max.y - min->y};
}

std::vector<ScreenLayout::Element> ScreenLayout::Elements(engine::Engine& engine) {
    std::vector<engine::GameObject*> objects;
    for (engine::Button* button : engine.FindObjectsOfType<engine::Button>()) {
        if (button->enabled()) {
            objects.push_back(&button->gameObject());
        }
    }
    for (HudElement* element : engine.FindObjectsOfType<HudElement>()) {
        // An object that is both an enabled button and a HudElement is listed once, in its place
        // among the buttons. The addresses are compared, so equal names do not matter.
        if (std::find(objects.begin(), objects.end(), &element->gameObject()) == objects.end()) {
            objects.push_back(&element->gameObject());
        }
    }
    std::vector<Element> elements;
    for (engine::GameObject* object : objects) {
        AddElement(*object, elements);
    }
    return elements;
}

// Starts from the whole safe area and lets each element push the top edge down or the bottom edge
// up. On a 1080 by 1920 screen that is safe throughout, with one element starting at 1700 and
// another ending at 200, the margin is 21.6 and the area is 1036.8 wide and 1456.8 high, from y
// 221.6.
std::optional<engine::Rect> ScreenLayout::FreeArea(const engine::Engine& engine,
                                                   const std::vector<Element>& elements) {
    const engine::Screen& screen = engine.screen();
    const engine::Rect& safe = screen.safeArea();
    const float middle = static_cast<float>(screen.height()) * 0.5f;
    const float covering = static_cast<float>(screen.height()) * COVERING_SHARE;
    float bottom = safe.y;
    float top = safe.yMax();
    for (const Element& element : elements) {
        if (element.rect.height > covering) {
            continue;
        }
        // The element's centre decides which edge it pushes; one exactly in the middle counts as
        // upper.
        if (element.rect.y + element.rect.height * 0.5f >= middle) {
            top = std::min(top, element.rect.y);
        } else {
            bottom = std::max(bottom, element.rect.yMax());
        }
    }
    const float margin = MARGIN_SHARE * static_cast<float>(std::min(screen.width(), screen.height()));
    const engine::Rect area{safe.x + margin, bottom + margin, safe.width - 2.0f * margin,
                            top - bottom - 2.0f * margin};
    // Elements from the two halves may meet or overlap, which makes the height negative.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return std::nullopt;
    }
    return area;
}
