#include "board/Level.h"

#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "flow/GameManager.h"
#include "flow/UserInterfaceManager.h"

namespace {

void ShowStepsLeft(std::int32_t leftAmount) {
    if (auto* screens = Kestrel::Pattern::UserInterfaceManager::instance()) {
        screens->UpdateStepsAmount(leftAmount);
    }
}

}  // namespace

void Level::SetStepsText() {
    ShowStepsLeft(maximumSteps);
}

void Level::AddStep() {
    ++currentSteps;
    if (currentSteps >= maximumSteps) {
        engine::Tweens::DelayedCall(
            *this, GameManager::LOSE_DELAY,
            [] {
                if (GameManager* gameManager = GameManager::instance()) {
                    gameManager->Lose();
                }
            },
            true);
    }
    ShowStepsLeft(maximumSteps - currentSteps);
}

void Level::EnableStackPositions() {
    for (const engine::Ref<StackPosition>& plate : stackPositions) {
        if (StackPosition* live = plate.get()) {
            if (engine::Collider* collider = live->stackPositionCollider.get()) {
                collider->SetEnabled(true);
            }
        }
    }
}

void Level::EnableStackLayers() {
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        if (StackLayer* live = layer.get()) {
            live->EnableCollider();
        }
    }
}

void Level::ActivateLayersAndStacks() {
    EnableStackPositions();
    EnableStackLayers();
}

bool Level::IsLastCake() {
    engine().log().Info(std::to_string(matchingListsCount));
    engine().log().Info(std::to_string(stackWinAmount));
    return matchingListsCount == stackWinAmount;
}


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
