#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Level;
class VirtualCamera;

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Frames the board during play: zooms the active camera set-up's lens and shifts it so that the board fills
// the part of the screen that the counters and orders at the top and the buttons and banner at the bottom
// leave free, on any screen. The board is measured by its plates and the layers resting on them, swept round
// the table's axis, so that turning the table never takes it out of the frame; the outline only grows during
// a level, so the view never breathes in and out as stacks rise and fall. On the CameraSystem's object.
class BoardFraming final : public engine::Component {
  public:
    // Points on each of the outline's two rings.
    static constexpr int RING_POINTS = 32;
    // Framing lays out the screens and looks at every button: it is done this often at most (real seconds),
    // when the board, the screen's elements or the camera changed since it was last done, and on the two
    // frames after the screen changes size or safe area, when the lenses follow the new shape.
    static constexpr double REFRAME_SECONDS = 0.25;

    // The view is never narrower than this, in degrees across the screen: a small board is not blown up
    // past the size it was designed for.
    float minHorizontalFieldOfView = 60.0f;
    // Nor wider than this: past it the picture is too distorted to play on, and a plate set far off the
    // table by mistake is left out of sight rather than shrinking the board to dots.
    float maxHorizontalFieldOfView = 150.0f;

  private:
    // What the last framing was made from, as counts of changes: while they all stand, so does the framing.
    struct Inputs {
        engine::ObjectId level;
        engine::ObjectId setup;
        std::uint64_t boardWorld = 0;
        std::uint64_t boardHierarchy = 0;
        std::uint64_t pivotWorld = 0;
        std::uint64_t cameraWorld = 0;
        std::uint64_t elementsMoved = 0;
        std::uint64_t activation = 0;
        std::uint64_t layout = 0;
        std::uint64_t drawn = 0;
        float focalLength = 0.0f;
        float fieldOfView = 0.0f;
        glm::vec2 lensShift{0.0f};
        glm::vec2 sensorSize{0.0f};
        engine::Rect pixels;
        bool operator==(const Inputs&) const = default;
    };

    void LateUpdate() override;
    Inputs Watch(const Level& level, const VirtualCamera& setup, const engine::Camera& camera,
                 const engine::Transform& pivot);
    void Frame(Level& level, VirtualCamera& setup, engine::Camera& camera, const glm::vec3& axis);
    // Widens the outline round the vertical through `axis` to hold the board as it is now.
    void Measure(Level& level, const glm::vec3& axis);

    engine::Ref<Level> level_;
    double nextFraming_ = 0.0;
    int framesToRefit_ = 0;
    glm::ivec2 framedScreen_{0};
    engine::Rect framedSafeArea_;
    std::optional<Inputs> framedFrom_;
    // The outline: a cylinder round the table's axis.
    float radius_ = 0.0f;
    float bottom_ = std::numeric_limits<float>::infinity();
    float top_ = -std::numeric_limits<float>::infinity();
};
