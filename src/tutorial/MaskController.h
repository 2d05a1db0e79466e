#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Places its canvas element over a point of the world once, when Init is called, and leaves it there: for
// a mark on something that keeps still while it shows (a layer at rest or held up while the table is held),
// where a UIMaskController would follow it every frame.
class MaskController final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> PositionTransform;
    // Added to the target's position before it is projected through the main camera.
    glm::vec3 Offset{0.0f};
    glm::vec2 maskSize{150.0f, 250.0f};
    // The canvas the element lives in: its rectangle and size turn screen pixels into canvas units.
    engine::Ref<engine::RectTransform> mCanvas;

    void Init(engine::GameObject* pos, const glm::vec3& offset, const glm::vec2& size);
    void SetupMask(const glm::vec3& posTo, const glm::vec3& offset, const glm::vec2& size);
};
