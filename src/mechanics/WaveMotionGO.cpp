/*
 * Nudges a list of objects along x from one shared clock, advanced by the fixed step.
 */
#include "mechanics/WaveMotionGO.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void WaveMotionGO::FixedUpdate() {
    timeAccumulator += static_cast<float>(engine().time().fixedDeltaTime());
    for (std::size_t i = 0; i < towerBlocks.size(); ++i) {
        engine::GameObject* block = towerBlocks[i].get();
        if (block == nullptr) {
            continue;
        }
        const float index = static_cast<float>(i);
        // With the default fields, block 2 gets 0.1 * (1 + 2) = 0.3 as its largest push per step,
        // 2 radians ahead of block 0.
        const float push =
            baseAmplitude * (amplitudeScale + index) * std::sin(timeAccumulator * frequency + index);
        block->transform().Translate({push, 0.0f, 0.0f});
    }
}
