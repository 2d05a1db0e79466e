/*
 * Carries a world object's position onto the canvas, into the parent's space and then into the
 * element, in LateUpdate so that movement made in this frame's Update is included.
 */
#include "mechanics/WorldPointPin.h"

#include <glm/vec3.hpp>

#include "engine/core/Canvas.h"
#include "engine/core/Transform.h"
#include "mechanics/CanvasWorldPoint.h"

void WorldPointPin::LateUpdate() {
    engine::RectTransform* pinned = element.get();
    const engine::GameObject* anchor = target.get();
    const engine::Canvas* canvas = pinned != nullptr ? pinned->canvas() : nullptr;
    if (anchor == nullptr || canvas == nullptr || canvas->worldCamera() == nullptr) {
        return;
    }
    engine::Transform& place = pinned->transform();
    glm::vec3 point = CanvasWorldPoint(*canvas, anchor->transform().position());
    if (const engine::Transform* parent = place.parent()) {
        point = parent->InverseTransformPoint(point);
    }
    // In the element's plane: only its place across the canvas changes.
    place.SetLocalPosition({point.x, point.y, place.localPosition().z});
    // The line above has just reset the position, so the offset is applied afresh each frame and
    // does not add up.
    pinned->SetAnchoredPosition(pinned->anchoredPosition() + offset);
}
