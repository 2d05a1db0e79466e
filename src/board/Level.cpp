/*
 * Turns the scene's plates and layers into a rules board, lets the rules core judge it and plays
 * the resulting events back onto the scene. ReadBoardState numbers layers and plates by their
 * place in its lists, and the events name them by those numbers, so one reading must serve both
 * directions. A completion check therefore runs in a fixed order: read, decide, start the
 * finishing of the cakes, then apply what they set off. Moves are counted apart from this in
 * AddStep, and Validate fills the lists the rest walks through.
 */
#include "board/Level.h"

#include <algorithm>
#include <memory>

#include "board/BoardEvents.h"
#include "board/LevelBoardState.h"
#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "rules/CompletionRules.h"

namespace {

void ShowStepsLeft(std::int32_t leftAmount) {
    if (BoardEvents* events = BoardEvents::instance()) {
        events->StepsLeftChanged(leftAmount);
    }
}

// The id of a layer: its place among the layers read so far (the level's list first); -1 when not there.
std::int32_t IdOf(const std::vector<StackLayer*>& layers, const StackLayer* layer) {
    // The list may hold null for destroyed layers, so a null argument would match the first of
    // those and get a real id; callers test for null before asking.
    const auto found = std::find(layers.begin(), layers.end(), layer);
    return found != layers.end() ? static_cast<std::int32_t>(found - layers.begin()) : -1;
}

rules::LayerInfo InfoOf(const StackLayer& layer, const std::vector<StackLayer*>& layers, std::int32_t id) {
    rules::LayerInfo info;
    info.id = id;
    info.color = layer.stackLayerColorType;
    info.layerID = layer.layerID;
    info.lockType = layer.lockType;
    info.lockTypeSecondary = layer.lockTypeSecondary;
    info.lockColor1 = layer.lockColor1;
    info.lockColor2 = layer.lockColor2;
    info.lockID_1 = layer.lockID_1;
    info.lockID_2 = layer.lockID_2;
    info.isMainLock = layer.isMainLock;
    for (const engine::Ref<StackLayer>& member : layer.lockConnectedLayers) {
        const StackLayer* live = member.get();
        // Members that are gone or not on the list are left out instead of being stored as -1, so
        // every id in the group can be used as an index.
        if (const std::int32_t memberId = live != nullptr ? IdOf(layers, live) : -1; memberId >= 0) {
            info.lockConnectedLayers.push_back(memberId);
        }
    }
    info.hasKey = layer.hasKey;
    info.keyID = layer.keyID;
    info.keyColor = layer.keyColor;
    info.showBeeNumber = layer.showBeeNumber;
    return info;
}

}  // namespace

void Level::SetStepsText() {
    // Ignores currentSteps, so it suits a level on which no move has been made yet.
    ShowStepsLeft(maximumSteps);
}

void Level::AddStep() {
    ++currentSteps;
    // With a budget of 20, the 20th call schedules the loss and the counter still goes to 0 at
    // once, without waiting for the delay.
    if (currentSteps >= maximumSteps) {
        engine::Tweens::DelayedCall(
            *this, LOSE_DELAY,
            [] {
                // Looked up when the delay ends, not when it starts, so nothing is called if no
                // BoardEvents is around by then.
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

BoardReading Level::ReadBoardState() const {
    BoardReading reading;
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        // Null entries are kept so that an id stays equal to the place in stackLayers: with A,
        // null, B, layer B has id 2.
        reading.layers.push_back(layer.get());
    }
    for (const engine::Ref<StackPosition>& plate : stackPositions) {
        if (plate.get() == nullptr) {
            continue;
        }
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            // Layers that stand on a plate but are not in stackLayers take the next ids: after a
            // list of 5, the first such layer gets 5. The id test also keeps a layer from being
            // added twice.
            if (layer.get() != nullptr && IdOf(reading.layers, layer.get()) < 0) {
                reading.layers.push_back(layer.get());
            }
        }
    }

    auto rulesLevel = std::make_shared<rules::LevelRules>();
    rulesLevel->levelType = currentLevelType;
    rulesLevel->maximumSteps = maximumSteps;
    rulesLevel->stackWinAmount = stackWinAmount;
    for (const LevelTarget& target : levelTargets) {
        rulesLevel->targets.push_back(RulesTargetOf(target));
    }
    // Runs only once every layer has its id, since a lock group may name layers that come later in
    // the list. A destroyed layer gets an entry too, with default values and its id, so ids still
    // index this list.
    for (std::size_t id = 0; id < reading.layers.size(); ++id) {
        rules::LayerInfo& info = rulesLevel->layers.emplace_back();
        if (const StackLayer* layer = reading.layers[id]) {
            info = InfoOf(*layer, reading.layers, static_cast<std::int32_t>(id));
        }
        info.id = static_cast<std::int32_t>(id);
    }

    rules::BoardState& state = reading.state;
    for (const engine::Ref<StackPosition>& reference : stackPositions) {
        // A plate that is gone keeps its slot, because events name plates by index and
        // ShowCompletedCakes applies that index to stackPositions.
        rules::Plate& read = state.plates.emplace_back();
        const StackPosition* plate = reference.get();
        if (plate == nullptr) {
            read.mayComplete = false;
            continue;
        }
        read.mergeEnabled = plate->mergeEnabled;
        read.mayComplete = plate->_isStackCompleteAvailable;
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            if (layer.get() != nullptr) {
                read.layers.push_back(layer->RulesLayer(IdOf(reading.layers, layer.get())));
            }
        }
    }
    state.level = std::move(rulesLevel);
    state.currentSteps = currentSteps;
    state.matchingListsCount = matchingListsCount;
    return reading;
}

void Level::CheckCompleteCakes() {
    BoardReading reading = ReadBoardState();
    std::vector<rules::Event> events;
    // The rules work on the reading's state; the count and the plates of the scene change only
    // when the events are shown below.
    rules::CheckCompleteCakes(reading.state, &events);
    ShowCompletedCakes(events);
    ShowWhatTheCakesSetOff(reading, events);
    winStackPositions.clear();
}

void Level::ShowCompletedCakes(const std::vector<rules::Event>& events) {
    // With no plates or no targets nothing is tested, and completeStackPositionID keeps its former
    // value.
    if (stackPositions.empty() || levelTargets.empty()) {
        return;
    }
    // The last plate tested against the last target decides what the check leaves here.
    completeStackPositionID = NO_CAKE;
    for (const rules::Event& event : events) {
        const auto* cake = std::get_if<rules::CakeCompleted>(&event);
        if (cake == nullptr) {
            continue;
        }
        // Dereferenced without a test: this relies on cakes being reported for live plates only,
        // which is why ReadBoardState marks a missing plate as unable to complete.
        StackPosition& plate = *stackPositions[static_cast<std::size_t>(cake->plate)];
        plate.FinishCake(levelTargets[static_cast<std::size_t>(cake->target)]);
        winStackPositions.push_back(plate.stackPositionID);
        // With 4 plates and 2 targets, only a cake on plate 3 for target 1 stores an id; a cake
        // anywhere else leaves NO_CAKE.
        if (static_cast<std::size_t>(cake->plate) + 1 == stackPositions.size() &&
            static_cast<std::size_t>(cake->target) + 1 == levelTargets.size()) {
            completeStackPositionID = plate.stackPositionID;
        }
    }
}

void Level::ShowWhatTheCakesSetOff(const BoardReading& reading, const std::vector<rules::Event>& events) {
    // Points into events, which outlives the loop. It stays null until the first KeySent, so the
    // order of the events must be kept.
    const rules::KeySent* key = nullptr;
    for (const rules::Event& event : events) {
        if (const auto* cake = std::get_if<rules::CakeCompleted>(&event)) {
            // The event carries the count itself, so it is assigned and not added to.
            matchingListsCount = cake->matchingListsCount;
        } else if (const auto* sent = std::get_if<rules::KeySent>(&event)) {
            key = sent;
        } else if (const auto* opened = std::get_if<rules::LockOpened>(&event)) {
            // A lock opens only with the key sent to it just before.
            reading.LayerOf(opened->layer).OpenLock(*opened, reading.LayerOf(key->keyLayer));
        } else if (const auto* counted = std::get_if<rules::BeesCounted>(&event)) {
            reading.LayerOf(counted->layer).CountBeesDown(counted->beeNumber);
        } else if (const auto* freed = std::get_if<rules::BeesFreed>(&event)) {
            reading.LayerOf(freed->layer).FreeBees();
        } else if (std::holds_alternative<rules::Won>(event)) {
            ReachGoal();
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
    // Without LevelSettings the budget, targets and level type keep their values, while plates and
    // layers are collected anew either way.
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
            // An object that is gone or has no StackLayer still takes a slot, as null, so the list
            // lines up with the layout's.
            stackLayers.emplace_back(live != nullptr ? live->GetComponent<StackLayer>() : nullptr);
        }
    }
    if (settings != nullptr) {
        currentLevelType = settings->GetLevelType();
    }
}
