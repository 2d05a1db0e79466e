/*
 * Derives each target's lists from its authored colours: cakeIDs is emptied and rebuilt, while
 * upgrades are only appended, so three colours give six upgrades after two runs.
 */
#include "board/LevelSO.h"

void LevelSO::Validate() {
    for (LevelTarget& target : levelTargets) {
        target.cakeIDs.clear();
        for (const ColorType color : target.stackLayerColorType) {
            target.cakeIDs.push_back(LayerIDForColor(color));
        }
    }
}

void LevelSO::CreateStackLayerUpgradesList() {
    for (LevelTarget& target : levelTargets) {
        target.stackLayerUpgrades.insert(target.stackLayerUpgrades.end(), target.stackLayerColorType.size(),
                                         StackLayerUpgrade::Default);
    }
}
