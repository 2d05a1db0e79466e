/*
 * Writes the number, if there is a text to take it, and pulses the counter's scale. With Duration
 * 0.5 it grows for 0.25 s, and only when that ends does it shrink for another 0.25 s.
 */
#include "board/BeeNumberController.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/tween/Tweens.h"

void BeeNumberController::SetNumber(std::int32_t newNumber) {
    if (DigitText* text = beeText.get()) {
        text->SetText(std::to_string(newNumber));
    }
    const double half = static_cast<double>(Duration) * 0.5;
    engine::Tweens::Scale(transform(), TargetScale, half)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, half] {
            engine::Tweens::Scale(transform(), glm::vec3(1.0f), half).SetEase(engine::Ease::InQuad);
        });
}
