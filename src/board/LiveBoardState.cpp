#include "board/LiveBoardState.h"

#include <algorithm>
#include <memory>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "rules/StackRules.h"

namespace {

// The place of a layer in the level's list of every layer, its id in the rules core; -1 when not listed.
std::int32_t LiveLayerId(const Level& level, const StackLayer* layer) {
    const auto found =
        std::find_if(level.stackLayers.begin(), level.stackLayers.end(),
                     [layer](const engine::Ref<StackLayer>& listed) { return listed.get() == layer; });
    return found != level.stackLayers.end() ? static_cast<std::int32_t>(found - level.stackLayers.begin())
                                            : -1;
}

rules::LayerInfo LiveLayerInfo(const Level& level, const StackLayer& layer, std::int32_t id) {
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
        if (const std::int32_t memberId = LiveLayerId(level, member.get()); memberId >= 0) {
            info.lockConnectedLayers.push_back(memberId);
        }
    }
    info.hasKey = layer.hasKey;
    info.keyID = layer.keyID;
    info.keyColor = layer.keyColor;
    info.showBeeNumber = layer.showBeeNumber;
    return info;
}

rules::Layer LiveLayer(const StackLayer& layer, std::int32_t id) {
    rules::Layer state;
    state.id = id;
    state.layerID = layer.layerID;
    state.upgrade = layer.stackLayerUpgrade;
    state.kind = layer.stackLayerType;
    state.stackOrder = layer.currentStackOrder;
    state.lockAmount = layer.lockAmount;
    state.beeNumber = layer.beeNumber;
    state.canBePicked = layer.canBePicked;
    state.finished = layer.isFinishedStack;
    return state;
}

rules::Target LiveTarget(const LevelTarget& target) {
    rules::Target rulesTarget;
    rulesTarget.targetID = target.targetID;
    rulesTarget.cakeIDs = target.cakeIDs;
    for (std::size_t i = 0; i < target.cakeIDs.size(); ++i) {
        rulesTarget.upgrades.push_back(i < target.stackLayerUpgrades.size() ? target.stackLayerUpgrades[i]
                                                                            : StackLayerUpgrade::Default);
    }
    return rulesTarget;
}

bool PlateAtRest(const StackPosition& plate, const rules::Plate& read) {
    if (!plate._isStackCompleteAvailable || plate.mergedAmount != 0) {
        return false;
    }
    if (rules::CanMerge(read) && rules::FindFirstThreeConsecutiveNumbers(read.layers).found) {
        return false;
    }
    return std::none_of(plate.GetStackLayers().begin(), plate.GetStackLayers().end(),
                        [](const engine::Ref<StackLayer>& layer) { return layer->IsSettling(); });
}

}  // namespace

std::optional<rules::BoardState> LiveBoardState(const Level& level) {
    auto rulesLevel = std::make_shared<rules::LevelRules>();
    rulesLevel->levelType = level.currentLevelType;
    rulesLevel->maximumSteps = level.maximumSteps;
    rulesLevel->stackWinAmount = level.stackWinAmount;
    for (const LevelTarget& target : level.levelTargets) {
        rulesLevel->targets.push_back(LiveTarget(target));
    }
    for (std::size_t id = 0; id < level.stackLayers.size(); ++id) {
        const StackLayer* layer = level.stackLayers[id].get();
        rules::LayerInfo& info = rulesLevel->layers.emplace_back();
        if (layer != nullptr) {
            info = LiveLayerInfo(level, *layer, static_cast<std::int32_t>(id));
        }
        info.id = static_cast<std::int32_t>(id);
    }

    rules::BoardState state;
    for (const engine::Ref<StackPosition>& reference : level.stackPositions) {
        const StackPosition* plate = reference.get();
        if (plate == nullptr) {
            return std::nullopt;
        }
        rules::Plate& read = state.plates.emplace_back();
        read.mergeEnabled = plate->mergeEnabled;
        for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
            const std::int32_t id = layer.get() != nullptr ? LiveLayerId(level, layer.get()) : -1;
            if (id < 0) {
                return std::nullopt;
            }
            read.layers.push_back(LiveLayer(*layer, id));
        }
        if (!PlateAtRest(*plate, read)) {
            return std::nullopt;
        }
    }
    state.level = std::move(rulesLevel);
    state.currentSteps = level.currentSteps;
    state.matchingListsCount = level.matchingListsCount;
    return state;
}
