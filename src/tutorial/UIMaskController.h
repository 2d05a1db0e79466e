#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Places its canvas element over a target, every frame, so that a tutorial's highlight follows a layer of
// the board as it is lifted, flies and lands. The element is sized maskSize and centred on the target as
// the main camera shows it (or, for a target that is itself a canvas element, at its screen point).
class UIMaskController final : public engine::Component {
  public:
    // The object the element follows, by its transform.
    engine::Ref<engine::GameObject> PositionTransform;
    // Added to the target's position before it is projected.
    glm::vec3 Offset{0.0f};
    glm::vec2 maskSize{150.0f, 250.0f};
    // The canvas the element lives in: its rectangle and size turn screen pixels into canvas units.
    engine::Ref<engine::RectTransform> mCanvas;
    // Seconds from the start of the object to its first placement.
    float refreshDelay = 0.0f;
    bool isUIObject = true;

    void Init(engine::GameObject* pos, const glm::vec3& offset, const glm::vec2& size);
    void SetupMask(const glm::vec3& posTo, const glm::vec3& offset, const glm::vec2& size);
    void Refresh();

  private:
    void Start() override;
    void Update() override;
};
