#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A camera set-up: while its object is active it places `camera` where the set-up stands and gives it the
// set-up's lens, in LateUpdate, after drags have turned the rig. A set-up that becomes active blends the
// camera over from where it was; one without a camera when it becomes active (as when a scene builder adds
// it) takes the camera over at once.
class VirtualCamera final : public engine::Component {
  public:
    static constexpr double DEFAULT_BLEND_SECONDS = 0.8;

    engine::Ref<engine::Camera> camera;
    // Millimetres, as the camera's lens takes them.
    float focalLength = engine::Camera::DEFAULT_FOCAL_LENGTH;
    glm::vec2 sensorSize{engine::Camera::DEFAULT_SENSOR_WIDTH, engine::Camera::DEFAULT_SENSOR_HEIGHT};
    // Fractions of the view, as the camera's lens shift takes them.
    glm::vec2 lensShift{0.0f};
    // On real time, so a paused game still moves the view.
    double blendSeconds = DEFAULT_BLEND_SECONDS;

    // Still on the way from where the camera was.
    bool isBlending() const { return blendFrom_.has_value(); }

  private:
    // The camera's pose and lens when the blend began, in its parent's space.
    struct Shot {
        glm::vec3 localPosition;
        glm::quat localRotation;
        float focalLength;
        glm::vec2 sensorSize;
        glm::vec2 lensShift;
    };

    void OnEnable() override;
    void LateUpdate() override;

    // This set-up as a shot for the camera, in the camera's parent's space.
    Shot Target(const engine::Camera& view) const;
    static void Apply(engine::Camera& view, const Shot& shot);

    std::optional<Shot> blendFrom_;
    double blendElapsed_ = 0.0;
};
