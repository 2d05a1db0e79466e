/*
 * Fits a root canvas to its view and maps between canvas and screen points. Changing the mode,
 * camera or plane distance, or enabling the canvas, leads to Fit, which sizes the root rectangle
 * in canvas units and then places the object: in front of its camera, or, without one, on the
 * plane z = 0 where a world unit is a pixel. Nested and world-space canvases are not placed by it.
 */
#include "engine/core/Canvas.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiWarning.h"

namespace engine {
namespace {

// Overlay rays start this far above the canvas plane, so that elements lifted or sunk along z still meet
// them.
constexpr float OVERLAY_RAY_HEIGHT = 100000.0f;

// The local scale that gives the object this world scale under its parent.
glm::vec3 LocalScaleFor(const Transform& transform, float worldScale) {
    const Transform* parent = transform.parent();
    const glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
    glm::vec3 local(worldScale);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the parent squashes to zero cannot be compensated, so it keeps the undivided
        // value. Otherwise a world scale of 2 under a parent scale of 4 gives 0.5.
        if (parentScale[axis] != 0.0f) {
            local[axis] /= parentScale[axis];
        }
    }
    return local;
}

}  // namespace

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == CanvasRenderMode::WorldSpace && renderMode_ != CanvasRenderMode::WorldSpace) {
        // A screen-space fit scaled the object to pixels; the world gets it back at its own scale.
        transform().SetLocalScale(glm::vec3(1.0f));
    }
    renderMode_ = mode;
    Fit();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    // The negated comparison also refuses NaN.
    if (!(distance > 0.0f) || !std::isfinite(distance)) {
        WarnRefused(*this, "Canvas", "plane distance", UiNumber(distance), "it must be positive");
        return;
    }
    planeDistance_ = distance;
    Fit();
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

// Only enabled outer canvases count, so the answer can change when an ancestor canvas is switched
// on or off.
bool Canvas::isRootCanvas() const {
    for (const Transform* node = transform().parent(); node != nullptr; node = node->parent()) {
        for (const Canvas* outer : node->gameObject().GetComponents<Canvas>()) {
            if (outer->isActiveAndEnabled()) {
                return false;
            }
        }
    }
    return true;
}

// Camera mode with no camera set returns null, as overlay does, and Fit, screenArea and the point
// conversions then treat the canvas as an overlay. Only world space falls back to the main camera.
Camera* Canvas::viewCamera() const {
    switch (renderMode_) {
        case CanvasRenderMode::ScreenSpaceOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera:
            return worldCamera_.get();
        case CanvasRenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

Rect Canvas::screenArea() const {
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera && worldCamera_) {
        return worldCamera_->pixelRect();
    }
    const Screen& screen = engine().screen();
    return {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

glm::vec2 Canvas::WorldToScreenPoint(const glm::vec3& world) const {
    if (const Camera* camera = viewCamera()) {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    // Without a camera, world x and y already are screen pixels, because Fit lays the canvas out
    // that way.
    return glm::vec2(world);
}

Ray Canvas::ScreenPointToRay(const glm::vec2& screen) const {
    if (const Camera* camera = viewCamera()) {
        return camera->ScreenPointToRay(screen);
    }
    return Ray({screen, OVERLAY_RAY_HEIGHT}, {0.0f, 0.0f, -1.0f});
}

void Canvas::Fit() {
    if (!isActiveAndEnabled() || !isRootCanvas()) {
        return;
    }
    if (renderMode_ == CanvasRenderMode::WorldSpace) {
        // The transform is left as it is; only the factor from an earlier screen fit is dropped.
        scaleFactor_ = 1.0f;
        return;
    }
    const Rect area = screenArea();
    // Must come before the placement, which reads the scale factor and the root size set here.
    FitToScreenArea(area);
    const Camera* camera = viewCamera();
    if (camera != nullptr) {
        PlaceInFrontOf(*camera);
        return;
    }
    // The pivot is the centre, so a 1080 x 1920 screen puts the object at (540, 960).
    transform().SetPosition({area.position() + area.size() * 0.5f, 0.0f});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(LocalScaleFor(transform(), scaleFactor_));
}

void Canvas::FitToScreenArea(const Rect& area) {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler != nullptr && scaler->isActiveAndEnabled() ? scaler->ScaleFor(area.size()) : 1.0f;
    RectTransform& root = rectTransform();
    // Pixels become canvas units: 1080 x 1920 at a scale factor of 2 is 540 x 960, which the
    // object's scale turns back into pixels in an overlay.
    const glm::vec2 size = area.size() / scaleFactor_;
    const glm::vec2 centre(0.5f);
    // An unchanged fit stops here, so it neither counts as a layout change nor reanchors the
    // subtree.
    if (root.anchorMin_ == glm::vec2(0.0f) && root.anchorMax_ == glm::vec2(0.0f) && root.pivot_ == centre &&
        root.sizeDelta_ == size) {
        return;
    }
    root.anchorMin_ = glm::vec2(0.0f);
    root.anchorMax_ = glm::vec2(0.0f);
    root.pivot_ = centre;
    root.sizeDelta_ = size;
    engine().ui().CountLayoutChange();
    root.ReanchorSubtree();
}

void Canvas::PlaceInFrontOf(const Camera& camera) {
    const Transform& eye = camera.transform();
    // The height of the view at the plane, which the root's height is scaled to fill: an
    // orthographic size of 5 over 1000 units gives a scale of 0.01. The width then fits as well,
    // since the root has the proportions of the camera's pixel area.
    const float viewHeight =
        camera.orthographic() ? 2.0f * camera.orthographicSize()
                              : 2.0f * planeDistance_ * std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
    const float unitsHigh = rectTransform().sizeDelta_.y;
    // On the middle of the view, which a shifted lens moves off the camera's axis.
    transform().SetPosition(camera.ViewportToWorldPoint({0.5f, 0.5f, planeDistance_}));
    transform().SetRotation(eye.rotation());
    // A root with no height gets a scale of 1 instead of a division by zero.
    transform().SetLocalScale(LocalScaleFor(transform(), unitsHigh > 0.0f ? viewHeight / unitsHigh : 1.0f));
}

void Canvas::Awake() {
    rectTransform();
    creationOrder_ = engine().ui().NextCanvasNumber();
}

void Canvas::OnEnable() {
    engine().ui().AddCanvas(*this);
    Fit();
}

void Canvas::OnDisable() {
    engine().ui().RemoveCanvas(*this);
}

}  // namespace engine
