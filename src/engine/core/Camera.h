#pragma once

#include <utility>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"

namespace engine {

// Looks along its object's forward axis (-Z) from the object's world position; the object's scale is
// ignored. Perspective by default, orthographic as an option. In physical mode the vertical field of view
// comes from a lens: sensor size and focal length in millimetres, the sensor's gate fitted to the camera's
// pixel aspect as `gateFit` says.
//
// Screen points are in pixels with the origin at the bottom left of the screen, as a GL framebuffer has it;
// viewport points are fractions of the camera's viewport. In both, z is the distance in front of the camera
// along its forward axis (negative behind it).
class Camera final : public Component {
  public:
    // How a lens's sensor is fitted to the camera's aspect.
    enum class GateFit {
        // The sensor width spans the camera's width: the horizontal field of view is the lens's whatever the
        // screen's height, which keeps a board's width in view on any phone held upright. The default.
        Horizontal,
        // The sensor height spans the camera's height.
        Vertical,
        // The sensor covers the whole view, cropped to its shape: the narrower of the two fits.
        Fill,
        // The whole sensor is visible, with extra view around it: the wider of the two fits.
        Overscan,
    };

    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
    static constexpr float MIN_FIELD_OF_VIEW = 0.001f;
    static constexpr float MAX_FIELD_OF_VIEW = 179.0f;
    static constexpr float DEFAULT_NEAR_CLIP = 0.3f;
    static constexpr float DEFAULT_FAR_CLIP = 1000.0f;
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;
    // A full-frame still camera's sensor and a normal lens.
    static constexpr float DEFAULT_SENSOR_WIDTH = 36.0f;
    static constexpr float DEFAULT_SENSOR_HEIGHT = 24.0f;
    static constexpr float DEFAULT_FOCAL_LENGTH = 50.0f;

    // The camera the game looks through: among the live cameras (enabled, on an active object), the first one
    // tagged main; without one, the first to draw (lowest depth). Null when no camera is live or no engine
    // runs.
    static Camera* main();

    // The vertical field of view in degrees, as drawn: derived from the lens in physical mode.
    float fieldOfView() const;
    // Clamped to [MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW]. In physical mode the lens stays the truth: this sets
    // the focal length that gives this field of view at the current aspect.
    void SetFieldOfView(float degrees);

    bool usePhysicalProperties() const { return physical_; }
    void SetUsePhysicalProperties(bool physical) { physical_ = physical; }
    glm::vec2 sensorSize() const { return sensorSize_; }
    // Both sides must be positive; anything else is refused with a warning.
    void SetSensorSize(const glm::vec2& millimetres);
    float focalLength() const { return focalLength_; }
    // Must be positive; anything else is refused with a warning.
    void SetFocalLength(float millimetres);
    GateFit gateFit() const { return gateFit_; }
    void SetGateFit(GateFit fit) { gateFit_ = fit; }
    // Slides the picture across the view without turning or moving the camera, as a shifted lens does: in
    // fractions of the view's width and height, so (0, 0.1) shows everything a tenth of the screen's height
    // higher. Perspective and orthographic alike. Must be finite; anything else is refused with a warning.
    glm::vec2 lensShift() const { return lensShift_; }
    void SetLensShift(const glm::vec2& shift);

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    // Must be positive; anything else is refused with a warning.
    void SetOrthographicSize(float halfHeight);

    float nearClipPlane() const { return nearClip_; }
    float farClipPlane() const { return farClip_; }
    // Needs 0 < near < far; anything else is refused with a warning.
    void SetClipPlanes(float nearClip, float farClip);

    // The part of the screen drawn into, as fractions of its width and height; clipped to the screen.
    const Rect& viewport() const { return viewport_; }
    // A rectangle with no area left on the screen is refused with a warning.
    void SetViewport(const Rect& normalised);

    // Cameras draw in increasing depth, each over the ones before.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // The object layers it draws; every layer by default.
    const LayerMask& cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = std::move(mask); }

    bool taggedMain() const { return taggedMain_; }
    void SetTaggedMain(bool tagged) { taggedMain_ = tagged; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle.
    float aspect() const;

    // OpenGL conventions: right-handed view space, clip depth from -1 to 1.
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // From the near clip plane through the point; what the camera shows there is what the ray hits first.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    // The vertical field of view (degrees) of a lens over a sensor of this height, and back.
    static float FocalLengthToFieldOfView(float focalLength, float sensorHeight);
    static float FieldOfViewToFocalLength(float fieldOfView, float sensorHeight);

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Refuse(const char* setting) const;

    // Half the effective sensor height the lens projects onto the view, after the gate fit.
    float HalfGateHeight() const;
    // Half the width and height of the view, in world units, at this distance in front of the camera.
    glm::vec2 HalfViewSize(float distance) const;
    glm::vec2 ScreenToViewport(const glm::vec2& screen) const;
    glm::vec2 ViewportToScreen(const glm::vec2& viewport) const;

    float fieldOfView_ = DEFAULT_FIELD_OF_VIEW;
    bool physical_ = false;
    glm::vec2 sensorSize_{DEFAULT_SENSOR_WIDTH, DEFAULT_SENSOR_HEIGHT};
    float focalLength_ = DEFAULT_FOCAL_LENGTH;
    GateFit gateFit_ = GateFit::Horizontal;
    glm::vec2 lensShift_{0.0f};
    bool orthographic_ = false;
    float orthographicSize_ = DEFAULT_ORTHOGRAPHIC_SIZE;
    float nearClip_ = DEFAULT_NEAR_CLIP;
    float farClip_ = DEFAULT_FAR_CLIP;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    bool taggedMain_ = false;
    LayerMask cullingMask_;
};

}  // namespace engine
