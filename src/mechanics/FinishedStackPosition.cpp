/*
 * Stacks layers in a slot through a chain of tweens: rise above the resting place, then drop with
 * a bounce while swelling, then shrink to the settled size. The resting height comes from the
 * number of layers already recorded and the step that Validate sets.
 */
#include "mechanics/FinishedStackPosition.h"

#include <algorithm>

#include "board/GameplaySettings.h"
#include "board/StackLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/tween/Tweens.h"

void FinishedStackPosition::AddToStack(StackLayer& newLayer) {
    const engine::Ref<StackLayer> layer = newLayer;
    if (std::find(stackLayers.begin(), stackLayers.end(), layer) != stackLayers.end()) {
        return;
    }
    engine::Transform& moving = newLayer.transform();
    moving.SetParent(&transform(), true);
    // With a step of 0.25, the third layer rests at 0.25 * 2 + 0.1 = 0.6.
    const float y = stackOffset * static_cast<float>(stackLayers.size()) + BASE_HEIGHT;
    const glm::vec3 landingScale = transform().localScale() + glm::vec3(LANDING_SWELL);
    engine::Tweens::MoveLocal(moving, {0.0f, y + RISE_HEIGHT, 0.0f}, RISE_SECONDS)
        .OnComplete([&moving, y, landingScale] {
            engine::Tweens::MoveLocal(moving, {0.0f, y, 0.0f}, DROP_SECONDS).SetEase(engine::Ease::OutBounce);
            engine::Tweens::Scale(moving, landingScale, SWELL_SECONDS).OnComplete([&moving] {
                engine::Tweens::Scale(moving, glm::vec3(SETTLED_SCALE), SETTLE_SECONDS);
            });
        });
    // Recorded at once rather than when the tweens end, so a layer added meanwhile gets the next
    // height up.
    stackLayers.push_back(layer);
}

// Without gameplay settings the previous step is kept, which is zero on a new slot.
void FinishedStackPosition::Validate() {
    if (const GameplaySettings* settings = GameplaySettings::instance()) {
        stackOffset = settings->GetCakeStackHeight() * 0.5f;
    }
}
