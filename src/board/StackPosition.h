#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/GameplaySettingsSO.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"

class Level;
class StackLayer;
class WaveMotion;

// A plate on the board with its stack of cake layers, bottom layer first. The layer of stack order k rests
// at height stackOffset * (k - 1) above the ground plane.
class StackPosition final : public engine::Component {
  public:
    // The plate's index in its level's stackPositions; the completion test returns it.
    std::int32_t stackPositionID = 0;
    // The level among the plate's parents.
    engine::Ref<Level> level;
    // The stack, bottom layer first.
    std::vector<engine::Ref<StackLayer>> stackLayers;
    // Set by the scene only.
    std::vector<engine::Ref<StackLayer>> lockedLayers;
    std::vector<engine::Ref<StackLayer>> beeLayers;
    // Vertical distance between stacked layers, from gameplaySettingsSO.
    float stackOffset = CAKE_LAYER_HEIGHT;
    std::shared_ptr<const GameplaySettingsSO> gameplaySettingsSO;
    // The plate's wobble driver.
    engine::Ref<WaveMotion> waveMotion;
    // The overload sign.
    engine::Ref<engine::GameObject> lockedCanvas;
    // When false the plate never merges.
    bool mergeEnabled = true;
    // The finished-cake object made when the plate completes a cake.
    engine::ObjectTemplate cakeCompleteTemplate;
    // Set by the scene only.
    bool addingToStack = false;
    // Layers removed by the merge in progress: at most 2 until its compaction.
    std::int32_t mergedAmount = 0;
    // True while the plate may still complete a cake.
    bool _isStackCompleteAvailable = true;
    // The plate's own tap target.
    engine::Ref<engine::Collider> stackPositionCollider;

    // Authoring form of putting a layer on top: at once, no flight, merge or completion. The layer goes to
    // the plate's position raised by stackOffset per layer already on it, and takes the plate and the new
    // count as its stack order.
    void AddToStackEditor(StackLayer& newLayer);

    std::int32_t GetStackLayerAmount() const { return static_cast<std::int32_t>(stackLayers.size()); }
    // The stack itself, not a copy.
    std::vector<engine::Ref<StackLayer>>& GetStackLayers() { return stackLayers; }
    const std::vector<engine::Ref<StackLayer>>& GetStackLayers() const { return stackLayers; }
    std::int32_t GetPositionID() const { return stackPositionID; }

    // Authoring refresh: finds the level among the parents and takes the layer height from the settings.
    void Validate();
};
