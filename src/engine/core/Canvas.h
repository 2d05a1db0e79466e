#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UiTypes.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a set of UI elements: every element below it (the objects with a RectTransform under its
// object) is laid out in its rectangle and drawn by it. Canvases draw in increasing sorting order, those
// shown through a camera before the overlays, which lie over everything; equal orders keep the order the
// canvases were made in. A canvas inside another canvas is drawn as part of the outer one.
//
// For the screen-space modes the canvas drives its own object's Transform and root rectangle: the rectangle
// covers the screen (overlay) or the camera's view, at the scale its CanvasScaler gives. In world space the
// object's Transform and its rectangle's sizeDelta are the game's to set; switching a canvas to world space
// gives its Transform back at unit scale, where the screen-space fit left it.
class Canvas final : public Component {
  public:
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.0f;

    Canvas() = default;

    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);

    // The camera a screen-space camera canvas is shown through, and that a world-space canvas is seen
    // through (the main camera when none is set).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    // How far in front of its camera a screen-space camera canvas stands. Must be positive; anything else
    // is refused with a warning.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, as last fitted: from the canvas scaler on the same object (1 without
    // one, and always 1 in world space).
    float scaleFactor() const { return scaleFactor_; }

    RectTransform& rectTransform() const;
    // Whether it draws on its own: no live canvas above it.
    bool isRootCanvas() const;
    // The camera the canvas is seen through, or null for an overlay.
    Camera* viewCamera() const;

    // The screen pixels a screen-space canvas covers: the screen, or its camera's pixel rectangle.
    Rect screenArea() const;
    // A point on the canvas (world space) as seen on the screen, in pixels.
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    // The line of sight through a screen pixel into the canvas's world: from the camera through the point,
    // or for an overlay straight down the z axis.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Fits the root rectangle and, in the screen-space modes, the Transform, to the screen and the scaler.
    // The UI system calls it every frame; call it after changing the screen or camera to see the effect at
    // once.
    void Fit();

    std::uint64_t creationOrder() const { return creationOrder_; }

  private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void FitToScreenArea(const Rect& area);
    void PlaceInFrontOf(const Camera& camera);

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = DEFAULT_PLANE_DISTANCE;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    std::uint64_t creationOrder_ = 0;
};

}  // namespace engine
