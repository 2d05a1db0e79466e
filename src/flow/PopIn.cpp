#include "flow/PopIn.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

void PopIn::OnEnable() {
    transform().SetLocalScale(glm::vec3(START_SCALE));
    engine::Tweens::Scale(transform(), 1.0f, DURATION).SetEase(engine::Ease::OutBack).SetUpdate(true);
}
