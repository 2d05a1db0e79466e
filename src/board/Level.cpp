#include "board/Level.h"

#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/GameObject.h"

void Level::Validate() {
    const auto* settings = gameObject().GetComponent<LevelSettings>();
    if (settings != nullptr) {
        maximumSteps = settings->GetMaximumAllowedSteps();
        levelTargets = settings->GetLevelTargets();
    }
    stackPositions.clear();
    for (StackPosition* plate : gameObject().GetComponentsInChildren<StackPosition>()) {
        stackPositions.emplace_back(plate);
    }
    levelLayers = gameObject().GetComponent<LevelLayers>();
    stackLayers.clear();
    if (const LevelLayers* layout = levelLayers.get()) {
        for (const engine::Ref<engine::GameObject>& layerObject : layout->allStackLayers) {
            engine::GameObject* live = layerObject.get();
            stackLayers.emplace_back(live != nullptr ? live->GetComponent<StackLayer>() : nullptr);
        }
    }
    if (settings != nullptr) {
        currentLevelType = settings->GetLevelType();
    }
}
