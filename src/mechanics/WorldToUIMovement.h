#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

// Moves its object in the world to where a canvas element shows on screen, and measures the element's place
// in the canvas's units. A tool for scenes; the game itself does not use it.
class WorldToUIMovement final : public engine::Component {
  public:
    static constexpr double MOVE_DURATION = 1.0;

    engine::Ref<engine::Camera> mainCamera;
    // The canvas element.
    engine::Ref<engine::RectTransform> uiObject;
    // Set by scenes; MoveToUI takes MOVE_DURATION.
    float moveDuration = 2.0f;
    engine::Ref<engine::RectTransform> orderCanvasRect;
    engine::Ref<engine::Canvas> orderCanvas;

    // Tweens the object over MOVE_DURATION to the world point under uiObject.
    void MoveToUI();
    // The world point that shows where `comp` shows, at the distance of `self` from its world camera;
    // logs both points.
    glm::vec3 GetWorldPosFor(const engine::Canvas& self, const engine::Component& comp) const;
    // uiObject's position read as a screen point, taken into the world by the main camera and scaled from
    // the camera's pixels to orderCanvasRect's size; logged. The origin when a part is missing.
    glm::vec2 GetWorldPositionOfCanvasElement() const;
};
