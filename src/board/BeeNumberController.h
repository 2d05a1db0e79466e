#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "board/DigitText.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"

// The counter over a bee-covered layer: how many more finished-cake checks the bees stay for.
class BeeNumberController final : public engine::Component {
  public:
    engine::Ref<DigitText> beeText;
    // Not used by the game.
    engine::Ref<engine::MeshRenderer> beeBakcgroundSpriteRenderer;
    engine::Ref<engine::Animator> numberAnimator;
    // The whole pulse, in seconds: half up to TargetScale, half back.
    float Duration = 0.5f;
    glm::vec3 TargetScale{1.2f, 1.2f, 1.2f};

    // Shows the number and pulses the counter.
    void SetNumber(std::int32_t newNumber);
};
