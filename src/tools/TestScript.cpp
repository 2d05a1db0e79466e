/*
 * Reparents its object before starting the tween, so that the glide runs in the target's local
 * space; without a target nothing moves.
 */
#include "tools/TestScript.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TestScript::Move() {
    engine::GameObject* target = positionTransform.get();
    if (target == nullptr) {
        return;
    }
    transform().SetParent(&target->transform(), true);
    const glm::vec3 end = target->transform().localPosition() + glm::vec3(0.0f, RAISE, 0.0f);
    engine::Tweens::MoveLocal(transform(), end, MOVE_SECONDS);
}
