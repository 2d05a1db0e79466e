#include "flow/ScreenLayout.h"

#include <algorithm>
#include <array>

#include "board/CakeEnding.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "framework/HudElement.h"

namespace {

// A finished cake stands on its plate until it is carried away: it is no longer the board's.
bool InFinishedCake(const engine::Transform& part, const engine::GameObject& root) {
    for (const engine::Transform* at = &part; at != nullptr && &at->gameObject() != &root;
         at = at->parent()) {
        if (at->gameObject().GetComponent<CakeEnding>() != nullptr) {
            return true;
        }
    }
    return false;
}

void AddMeshCorners(engine::GameObject& object, std::vector<glm::vec3>& points) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->mesh().get();
        if (mesh == nullptr || mesh->bounds().empty() || !renderer->enabled() ||
            InFinishedCake(renderer->transform(), object)) {
            continue;
        }
        const engine::Bounds& bounds = mesh->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                                  (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                                  (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
            points.push_back(renderer->transform().TransformPoint(local));
        }
    }
}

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

std::vector<glm::vec3> ScreenLayout::BoardPoints(const Level& level) {
    std::vector<glm::vec3> points;
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        if (plate && plate->gameObject().activeInHierarchy()) {
            AddMeshCorners(plate->gameObject(), points);
        }
    }
    for (const engine::Ref<StackLayer>& layer : level.stackLayers) {
        if (layer && !layer->isFinishedStack && layer->gameObject().activeInHierarchy()) {
            AddMeshCorners(layer->gameObject(), points);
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
        if (screen.z <= 0.0f) {
            continue;
        }
        min = min ? glm::min(*min, glm::vec2(screen)) : glm::vec2(screen);
        max = glm::max(max, glm::vec2(screen));
    }
    if (!min) {
        return std::nullopt;
    }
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
        if (element.rect.y + element.rect.height * 0.5f >= middle) {
            top = std::min(top, element.rect.y);
        } else {
            bottom = std::max(bottom, element.rect.yMax());
        }
    }
    const float margin = MARGIN_SHARE * static_cast<float>(std::min(screen.width(), screen.height()));
    const engine::Rect area{safe.x + margin, bottom + margin, safe.width - 2.0f * margin,
                            top - bottom - 2.0f * margin};
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return std::nullopt;
    }
    return area;
}
