/*
 * Builds a starting rules board from a level description instead of from live components.
 * BoardStateOf fills two things side by side: the level's rules, with the fixed facts of each
 * layer, and the plates, with the state that play changes. The two are joined by id, which counts
 * up plate by plate and so is also the layer's index in the rules' list. Level converts its
 * targets through RulesTargetOf as well, so both kinds of board treat them alike.
 */
#include "board/LevelBoardState.h"

#include <memory>

namespace {

bool IsLockKind(StackLayerType kind) {
    return kind == StackLayerType::Locked || kind == StackLayerType::DoubleLocked;
}

// Leaves lockConnectedLayers empty, since the group depends on the whole plate; BoardStateOf adds
// it.
rules::LayerInfo InfoOf(const LayerDescription& layer, std::int32_t id) {
    rules::LayerInfo info;
    info.id = id;
    info.color = layer.stackLayerColorType;
    info.layerID = LayerIDForColor(layer.stackLayerColorType);
    info.lockType = layer.lockType;
    info.lockTypeSecondary = layer.lockTypeSecondary;
    info.lockColor1 = layer.lockColor1;
    info.lockColor2 = layer.lockColor2;
    info.lockID_1 = layer.lockID_1;
    info.lockID_2 = layer.lockID_2;
    info.isMainLock = layer.isMainLock;
    info.hasKey = layer.hasKey;
    info.keyID = layer.keyID;
    info.keyColor = layer.keyColor;
    info.showBeeNumber = layer.showBeeNumber;
    return info;
}

rules::Layer LayerOf(const LayerDescription& layer, std::int32_t id) {
    rules::Layer state;
    state.id = id;
    state.upgrade = layer.stackLayerUpgrade;
    state.kind = layer.stackLayerType;
    state.lockAmount = layer.lockAmount;
    state.beeNumber = layer.beeNumber;
    return state;
}

// A locked layer's group: every other layer of its plate of the same lock kind, bottom first.
std::vector<std::int32_t> LockGroupOf(const PlateDescription& plate, std::size_t index,
                                      std::int32_t firstId) {
    const StackLayerType kind = plate.stackLayers[index].stackLayerType;
    std::vector<std::int32_t> group;
    if (!IsLockKind(kind)) {
        return group;
    }
    for (std::size_t other = 0; other < plate.stackLayers.size(); ++other) {
        // Ids run on without gaps within a plate, so firstId plus the position is the id. On a
        // plate that starts at 7 with Locked layers at positions 0 and 2, layer 7 gets the group
        // {9} and layer 9 gets {7}; a DoubleLocked layer between them joins neither.
        if (other != index && plate.stackLayers[other].stackLayerType == kind) {
            group.push_back(firstId + static_cast<std::int32_t>(other));
        }
    }
    return group;
}

}  // namespace

rules::Target RulesTargetOf(const LevelTarget& target) {
    rules::Target rulesTarget;
    rulesTarget.targetID = target.targetID;
    rulesTarget.cakeIDs = target.cakeIDs;
    for (std::size_t i = 0; i < target.cakeIDs.size(); ++i) {
        // Gives exactly one upgrade per cake id: three ids with one upgrade yield that upgrade and
        // two Defaults, and surplus upgrades are dropped.
        rulesTarget.upgrades.push_back(i < target.stackLayerUpgrades.size() ? target.stackLayerUpgrades[i]
                                                                            : StackLayerUpgrade::Default);
    }
    return rulesTarget;
}

rules::BoardState BoardStateOf(const LevelDescription& level) {
    auto rulesLevel = std::make_shared<rules::LevelRules>();
    rulesLevel->levelType = level.levelSO.currentLevelType;
    rulesLevel->maximumSteps = level.levelSO.maximumAllowedSteps;
    rulesLevel->stackWinAmount = level.stackWinAmount;
    for (const LevelTarget& target : level.levelSO.levelTargets) {
        rulesLevel->targets.push_back(RulesTargetOf(target));
    }

    std::vector<rules::Plate> plates;
    std::int32_t nextId = 0;
    for (const PlateDescription& plateDescription : level.stackPositions) {
        rules::Plate& plate = plates.emplace_back();
        plate.mergeEnabled = plateDescription.mergeEnabled;
        const std::int32_t firstId = nextId;
        for (std::size_t i = 0; i < plateDescription.stackLayers.size(); ++i) {
            const LayerDescription& layer = plateDescription.stackLayers[i];
            // The reference holds only until the next emplace_back may move the list, so the group
            // is filled in right away.
            rules::LayerInfo& info = rulesLevel->layers.emplace_back(InfoOf(layer, nextId));
            info.lockConnectedLayers = LockGroupOf(plateDescription, i, firstId);
            // Laid out without the over-full rule, so every layer starts pickable.
            plate.layers.push_back(LayerOf(layer, nextId));
            ++nextId;
        }
    }
    return rules::StartingBoard(std::move(rulesLevel), std::move(plates));
}
