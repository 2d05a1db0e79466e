#include "board/Level.h"

#include "board/BoardEvents.h"
#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace {

void ShowStepsLeft(std::int32_t leftAmount) {
    if (BoardEvents* events = BoardEvents::instance()) {
        events->StepsLeftChanged(leftAmount);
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
            *this, LOSE_DELAY,
            [] {
                if (BoardEvents* events = BoardEvents::instance()) {
                    events->StepsRanOut();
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

void Level::CheckCompleteCakes() {
    const std::int32_t finishedBefore = matchingListsCount;
    const LevelTarget* lastMatched = nullptr;
    for (const engine::Ref<StackPosition>& plate : stackPositions) {
        StackPosition* live = plate.get();
        if (live == nullptr) {
            continue;
        }
        for (const LevelTarget& target : levelTargets) {
            completeStackPositionID = live->CheckForCompleteCake(target, currentLevelType, finishedBefore);
            if (completeStackPositionID != NO_CAKE) {
                winStackPositions.push_back(completeStackPositionID);
                lastMatched = &target;
            }
        }
    }
    if (lastMatched != nullptr) {
        CountFinishedCakes(*lastMatched);
        for (const engine::Ref<StackLayer>& layer : stackLayers) {
            if (StackLayer* live = layer.get()) {
                live->AnyCakeCompleted();
            }
        }
        if (matchingListsCount == stackWinAmount) {
            ReachGoal();
        }
    }
    winStackPositions.clear();
}

void Level::CountFinishedCakes(const LevelTarget& lastMatched) {
    for (const std::int32_t plateIndex : winStackPositions) {
        if (currentLevelType == LevelType::Ordered && matchingListsCount != lastMatched.targetID) {
            return;
        }
        ++matchingListsCount;
        UseKeysOf(plateIndex);
    }
}

void Level::UseKeysOf(std::int32_t plateIndex) {
    if (plateIndex < 0 || static_cast<std::size_t>(plateIndex) >= stackPositions.size()) {
        return;
    }
    const StackPosition* plate = stackPositions[static_cast<std::size_t>(plateIndex)].get();
    if (plate == nullptr) {
        return;
    }
    const std::vector<KeyPair> pairs = plate->GetKeyPairs();
    if (pairs.empty()) {
        return;
    }
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        StackLayer* live = layer.get();
        for (const KeyPair& pair : pairs) {
            StackLayer* keyed = pair.keyedStackLayer.get();
            if (live != nullptr && keyed != nullptr) {
                live->UnlockStack(pair.keyID, *keyed);
            }
        }
    }
}

void Level::ReachGoal() {
    if (BoardEvents* events = BoardEvents::instance()) {
        events->GoalReached();
    } else {
        engine().log().Warning("No game manager to win the level");
    }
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
