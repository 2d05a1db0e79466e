/*
 * Shrinks the object to 0.6 whenever it is enabled, then tweens it to full scale with a slight
 * overshoot.
 */
#include "flow/PopIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PopIn::OnEnable() {
    transform().SetLocalScale(glm::vec3(START_SCALE));
    engine::Tweens::Scale(transform(), 1.0f, DURATION).SetEase(engine::Ease::OutBack).SetUpdate(true);
}
