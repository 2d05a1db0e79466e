/*
 * Computes what a camera sees: its field of view, its matrices, and the conversions between world,
 * viewport and screen. The shape of the view flows from the viewport through pixelRect and aspect
 * into the lens fit, the field of view and HalfViewSize. None of it is cached, so a resized screen
 * shows in the next call. Screen conversions are the viewport ones with a pixel mapping around
 * them. While enabled, the camera is listed in the engine's registry, from which main() picks.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Infinity is refused too, since it would pass the comparison alone.
bool IsPositive(float value) {
    return std::isfinite(value) && value > 0.0f;
}

}  // namespace

Camera* Camera::main() {
    Engine* current = Engine::Current();
    return current != nullptr ? current->cameras().main() : nullptr;
}

void Camera::OnEnable() {
    engine().cameras().Add(*this);
}

void Camera::OnDisable() {
    engine().cameras().Remove(*this);
}

void Camera::Refuse(const char* setting) const {
    engine().log().Warning(std::string("Camera ") + gameObject().name() + ": refused " + setting +
                           ", keeping the previous value");
}

// Half the sensor height over the focal length is the tangent of half the angle: 24 mm behind a 50
// mm lens gives about 27 degrees.
float Camera::FocalLengthToFieldOfView(float focalLength, float sensorHeight) {
    return glm::degrees(2.0f * std::atan(sensorHeight / (2.0f * focalLength)));
}

float Camera::FieldOfViewToFocalLength(float fieldOfView, float sensorHeight) {
    return sensorHeight / (2.0f * std::tan(glm::radians(fieldOfView) * 0.5f));
}

// With a 36 x 24 sensor and an aspect of 0.5, the vertical fit is 12 and the horizontal fit 18 /
// 0.5 = 36, so Fill takes 12 and Overscan 36. At an aspect of 2 the horizontal fit drops to 9 and
// the two swap roles.
float Camera::HalfGateHeight() const {
    const float vertical = sensorSize_.y * 0.5f;
    // The sensor width spread over the view's width makes the view this tall on the sensor.
    const float horizontal = sensorSize_.x * 0.5f / aspect();
    switch (gateFit_) {
        case GateFit::Horizontal:
            return horizontal;
        case GateFit::Vertical:
            return vertical;
        case GateFit::Fill:
            return std::min(vertical, horizontal);
        case GateFit::Overscan:
            return std::max(vertical, horizontal);
    }
    return vertical;
}

float Camera::fieldOfView() const {
    if (!physical_) {
        return fieldOfView_;
    }
    // Derived on each call, because the gate fit can depend on the aspect, which follows the
    // screen and the viewport.
    const float derived = glm::degrees(2.0f * std::atan(HalfGateHeight() / focalLength_));
    return std::clamp(derived, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

void Camera::SetFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        Refuse("a field of view that is not a number");
        return;
    }
    // Stored in both modes, so leaving physical mode returns to the last angle set here, not to
    // the one the lens gave.
    fieldOfView_ = std::clamp(degrees, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
    if (physical_) {
        // Inverts the formula in fieldOfView(): a half gate of 12 mm at 60 degrees gives a focal
        // length of about 20.8 mm.
        focalLength_ = HalfGateHeight() / std::tan(glm::radians(fieldOfView_) * 0.5f);
    }
}

void Camera::SetSensorSize(const glm::vec2& millimetres) {
    if (!IsPositive(millimetres.x) || !IsPositive(millimetres.y)) {
        Refuse("a sensor size that is not positive");
        return;
    }
    sensorSize_ = millimetres;
}

void Camera::SetFocalLength(float millimetres) {
    if (!IsPositive(millimetres)) {
        Refuse("a focal length that is not positive");
        return;
    }
    focalLength_ = millimetres;
}

void Camera::SetLensShift(const glm::vec2& shift) {
    if (!std::isfinite(shift.x) || !std::isfinite(shift.y)) {
        Refuse("a lens shift that is not a number");
        return;
    }
    lensShift_ = shift;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!IsPositive(halfHeight)) {
        Refuse("an orthographic size that is not positive");
        return;
    }
    orthographicSize_ = halfHeight;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    if (!IsPositive(nearClip) || !std::isfinite(farClip) || farClip <= nearClip) {
        Refuse("clip planes that are not 0 < near < far");
        return;
    }
    nearClip_ = nearClip;
    farClip_ = farClip;
}

void Camera::SetViewport(const Rect& normalised) {
    // The edges are clamped, not the size, so a rectangle hanging off the screen keeps just its
    // visible part: x -0.5 with width 1 becomes x 0 with width 0.5.
    const float left = std::clamp(normalised.x, 0.0f, 1.0f);
    const float bottom = std::clamp(normalised.y, 0.0f, 1.0f);
    const float right = std::clamp(normalised.xMax(), 0.0f, 1.0f);
    const float top = std::clamp(normalised.yMax(), 0.0f, 1.0f);
    if (!(right > left) || !(top > bottom)) {
        Refuse("a viewport with no area on the screen");
        return;
    }
    viewport_ = {left, bottom, right - left, top - bottom};
}

Rect Camera::pixelRect() const {
    const Screen& screen = engine().screen();
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.width / rect.height;
}

// The distance matters only in perspective, where the view widens with it: at 60 degrees and
// distance 10 the half height is about 5.77. An orthographic view has the same size everywhere, so
// callers may then pass any distance.
glm::vec2 Camera::HalfViewSize(float distance) const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : distance * std::tan(glm::radians(fieldOfView()) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::projectionMatrix() const {
    // The shift moves clip-space x and y by twice its fractions, in front of the camera at any depth.
    glm::mat4 shifted(1.0f);
    // As the translation column this is multiplied by clip-space w, so after the perspective
    // divide the offset no longer depends on depth.
    shifted[3] = glm::vec4(2.0f * lensShift_, 0.0f, 1.0f);
    if (orthographic_) {
        const glm::vec2 half = HalfViewSize(1.0f);
        return shifted * glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClip_, farClip_);
    }
    return shifted * glm::perspectiveRH_NO(glm::radians(fieldOfView()), aspect(), nearClip_, farClip_);
}

// The inverse of the camera's pose: the world is first moved so that the camera sits at the
// origin, then turned back. The conjugate is the inverse only for a rotation of unit length.
glm::mat4 Camera::viewMatrix() const {
    return glm::mat4_cast(glm::conjugate(transform().rotation())) *
           glm::translate(glm::mat4(1.0f), -transform().position());
}

glm::vec2 Camera::ScreenToViewport(const glm::vec2& screen) const {
    const Rect rect = pixelRect();
    return (screen - rect.position()) / rect.size();
}

glm::vec2 Camera::ViewportToScreen(const glm::vec2& viewport) const {
    const Rect rect = pixelRect();
    return rect.position() + viewport * rect.size();
}

// Agrees with the matrices but keeps the distance instead of a clip depth. View space looks down
// -Z, hence the negated z. The shift is added once -1..1 has become 0..1, so it counts in whole
// view fractions: a point on the axis with a shift of 0.1 lands at 0.6.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 view = glm::conjugate(transform().rotation()) * (world - transform().position());
    const float distance = -view.z;
    const glm::vec2 deviceCoordinates = glm::vec2(view) / HalfViewSize(distance);
    return {deviceCoordinates * 0.5f + 0.5f + lensShift_, distance};
}

// Undoes WorldToViewportPoint step by step, so the shift comes off before the fractions go back to
// -1..1. A change to one of the two needs the matching change in the other.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float distance = viewport.z;
    const glm::vec2 deviceCoordinates = (glm::vec2(viewport) - lensShift_) * 2.0f - 1.0f;
    const glm::vec3 view(deviceCoordinates * HalfViewSize(distance), -distance);
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreen(glm::vec2(viewport)), viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({ScreenToViewport(glm::vec2(screen)), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(ScreenToViewport(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 onNearPlane = ViewportToWorldPoint({viewport, nearClip_});
    // Orthographic rays are parallel to the forward axis; perspective rays leave the camera's
    // position through the point on the near plane. That offset is passed on without being
    // normalised here.
    const glm::vec3 direction = orthographic_ ? transform().forward() : onNearPlane - transform().position();
    return Ray(onNearPlane, direction);
}

}  // namespace engine
