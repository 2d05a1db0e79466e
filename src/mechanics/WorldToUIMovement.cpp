/*
 * Relates a canvas element to the world in two separate ways. MoveToUI asks GetWorldPosFor for a
 * point, found through CanvasWorldPoint, and starts a tween towards it.
 * GetWorldPositionOfCanvasElement goes through mainCamera instead and only returns a point, moving
 * nothing. Both look their references up afresh on each call and end early when one is empty.
 */
#include "mechanics/WorldToUIMovement.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "mechanics/CanvasWorldPoint.h"

namespace {

// "(1.00, 2.00, 3.00)": two decimals per axis.
template <int N>
std::string Written(const glm::vec<N, float>& point) {
    std::string text = "(";
    for (int axis = 0; axis < N; ++axis) {
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", static_cast<double>(point[axis]));
        text += (axis > 0 ? ", " : "") + std::string(number);
    }
    return text + ")";
}

}  // namespace

void WorldToUIMovement::MoveToUI() {
    const engine::Canvas* canvas = orderCanvas.get();
    const engine::RectTransform* element = uiObject.get();
    // With either reference empty no tween starts and nothing is logged.
    if (canvas == nullptr || element == nullptr) {
        return;
    }
    engine::Tweens::Move(transform(), GetWorldPosFor(*canvas, *element), MOVE_DURATION);
}

glm::vec3 WorldToUIMovement::GetWorldPosFor(const engine::Canvas& self, const engine::Component& comp) const {
    const glm::vec3 element = comp.transform().position();
    engine().log().Error("Ui position is " + Written(element));
    const glm::vec3 world = CanvasWorldPoint(self, element);
    engine().log().Info("World pos is " + Written(world));
    return world;
}

glm::vec2 WorldToUIMovement::GetWorldPositionOfCanvasElement() const {
    const engine::Camera* camera = mainCamera.get();
    const engine::RectTransform* element = uiObject.get();
    const engine::RectTransform* canvasRect = orderCanvasRect.get();
    // The pixel sizes are divisors below, so a camera without any area is turned away together
    // with the missing parts.
    if (camera == nullptr || element == nullptr || canvasRect == nullptr || camera->pixelWidth() <= 0 ||
        camera->pixelHeight() <= 0) {
        return glm::vec2(0.0f);
    }
    const glm::vec3 point = camera->ScreenToWorldPoint(element->transform().position());
    const glm::vec2 size = canvasRect->size();
    // A world x of 2, on a canvas 800 wide with a camera 1600 pixels wide, gives 1.
    const glm::vec2 adjusted(point.x * size.x / static_cast<float>(camera->pixelWidth()),
                             point.y * size.y / static_cast<float>(camera->pixelHeight()));
    engine().log().Info("Adjusted position is = " + Written(adjusted));
    return adjusted;
}
