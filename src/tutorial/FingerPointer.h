#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class ScreenKit;

// A cartoon hand whose finger points at a place on the board, tapping at it with a ring pulsing under the
// tip, for as long as it is asked to. It follows the place on the screen while the camera turns. Hints and
// tutorials point with it.
class FingerPointer final : public engine::Component {
  public:
    // One tap of the finger, down and up again, on the unscaled clock.
    static constexpr double TAP_PERIOD = 0.9;
    // How far the finger rises between two taps, in reference-layout units.
    static constexpr float TAP_LIFT = 40.0f;

    // The hand and the ring, shown while the finger points.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> ring;
    // The hand's parts, raised and lowered by each tap.
    engine::Ref<engine::GameObject> tapping;

    // Points at a point of the world from the next frame on, until Hide or another PointAt.
    void PointAt(const glm::vec3& worldPoint);
    void Hide();
    // The point pointed at, or none while hidden.
    const std::optional<glm::vec3>& target() const { return target_; }

    // Builds a hidden pointer filling `parent`, an element of a screen-space canvas, drawn over the
    // parent's earlier children.
    static FingerPointer& Build(ScreenKit& kit, engine::GameObject& parent);

  private:
    void LateUpdate() override;

    std::optional<glm::vec3> target_;
};
