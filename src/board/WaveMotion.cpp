/*
 * Sways a stack of layers sideways on the fixed steps, glides it straight afterwards, and can run
 * a single pulse of scale up a stack. A sway keeps a pointer to the caller's list and a record of
 * positions keyed by object id; each step reads the list afresh, so layers may come and go
 * meanwhile. Stopping clears isWiggle at once and leaves the glide to InvokeStop, which needs both
 * list and record and then empties the record. The pulse uses none of this sway state.
 */
#include "board/WaveMotion.h"

#include <cmath>

#include "board/StackLayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "rules/BoardTypes.h"

namespace {

// A quick swell that runs up a finished cake in about half a second.
constexpr float WAVE_GROW_DURATION = 0.12f;
constexpr float WAVE_SHRINK_DURATION = 0.15f;
constexpr float WAVE_LAYER_DELAY = 0.07f;
constexpr glm::vec3 WAVE_SCALE{1.12f};

}  // namespace

WaveMotion& WaveMotion::AttachTo(engine::GameObject& plate) {
    auto& motion = plate.AddComponent<WaveMotion>();
    motion.firstScaleDuration = WAVE_GROW_DURATION;
    motion.scaleBackDuration = WAVE_SHRINK_DURATION;
    motion.eachStackDelay = WAVE_LAYER_DELAY;
    motion.scaleVector = WAVE_SCALE;
    return motion;
}

void WaveMotion::StartWobble(LayerList& stackLayers) {
    towerBlocks = &stackLayers;
    // A sway under way keeps its clock and its record: recording again here would take the tilted
    // positions for the straight ones.
    if (isWiggle) {
        return;
    }
    originalPositions.clear();
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        if (const StackLayer* live = layer.get()) {
            originalPositions.try_emplace(live->gameObject().id(), live->transform().position());
        }
    }
    wiggleOffset = 0.0f;
    originalPosition = glm::vec3(0.0f);
    timeAccumulator = 0.0f;
    isWiggle = true;
}

void WaveMotion::StopWobble() {
    isWiggle = false;
    Invoke("InvokeStop", 0.0, &WaveMotion::InvokeStop);
}

void WaveMotion::InvokeStop() {
    if (towerBlocks != nullptr) {
        for (std::size_t i = 0; i < towerBlocks->size(); ++i) {
            const StackLayer* layer = (*towerBlocks)[i].get();
            if (layer == nullptr) {
                continue;
            }
            const auto recorded = originalPositions.find(layer->gameObject().id());
            if (recorded == originalPositions.end()) {
                continue;
            }
            // The height follows the layer's present index, not its recorded height, because
            // layers below may have gone since: a layer now at index 3 glides to 3 *
            // CAKE_LAYER_HEIGHT.
            const glm::vec3 settled(recorded->second.x, static_cast<float>(i) * CAKE_LAYER_HEIGHT,
                                    recorded->second.z);
            engine::Tweens::Move(layer->transform(), settled, SETTLE_DURATION)
                .SetEase(engine::Ease::InOutCubic);
        }
    }
    originalPositions.clear();
}

engine::Routine WaveMotion::DoSingleWave(LayerList& stackLayers) {
    // The wave belongs to the plate that started it: it reads nothing of this component after its start.
    // Calmer motion keeps the wave's timing and leaves the layers at their size.
    const glm::vec3 grown = engine().motion().reduceMotion ? glm::vec3(1.0f) : scaleVector;
    const double growDuration = firstScaleDuration;
    const double shrinkDuration = scaleBackDuration;
    const double delay = eachStackDelay;
    for (std::size_t i = 0; i < stackLayers.size(); ++i) {
        if (StackLayer* layer = stackLayers[i].get()) {
            engine::Transform& target = layer->transform();
            // With AttachTo's values a layer takes 0.12 + 0.15 = 0.27 s and the next one starts
            // after 0.07 s, so neighbours overlap. In a stack of five the last starts at about
            // 0.28 s and is back at size 1 at about 0.55 s.
            engine::Tweens::Scale(target, grown, growDuration)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([&target, shrinkDuration] {
                    engine::Tweens::Scale(target, glm::vec3(1.0f), shrinkDuration)
                        .SetEase(engine::Ease::InQuad);
                });
        }
        co_await engine::WaitForSeconds{delay};
    }
}

void WaveMotion::FixedUpdate() {
    if (!isWiggle || towerBlocks == nullptr || towerBlocks->empty()) {
        return;
    }
    timeAccumulator += static_cast<float>(engine().time().fixedDeltaTime());
    const StackLayer* first = towerBlocks->front().get();
    if (first == nullptr) {
        return;
    }
    // The bottom layer is the pivot: index 0 gets a zero offset, so its x stays put, and placing
    // the others from it keeps offsets from adding up over the steps.
    const float x0 = first->transform().position().x;
    // Calmer motion holds the tower straight: the plate is as blocked, it only does not sway.
    const float reach = engine().motion().reduceMotion ? 0.0f : baseAmplitude;
    const float swing = reach * std::sin(timeAccumulator * frequency + sinPeriod);
    amplitude = baseAmplitude;
    for (std::size_t i = 0; i < towerBlocks->size(); ++i) {
        StackLayer* layer = (*towerBlocks)[i].get();
        if (layer == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        // With a reach of 0.1, index 4 moves at most 4 / 8 * 0.1 = 0.05 sideways, index 8 and
        // higher the full 0.1.
        wiggleOffset = index < FULL_SWING_INDEX
                           ? static_cast<float>(index) / static_cast<float>(FULL_SWING_INDEX) * swing
                           : swing;
        originalPosition = layer->transform().position();
        layer->transform().SetPosition({x0 + wiggleOffset, originalPosition.y, originalPosition.z});
    }
}
