/*
 * Forwards reads to the level definition; while levelSO is null they come from an empty one,
 * static because GetLevelTargets returns a reference into it.
 */
#include "board/LevelSettings.h"

std::int32_t LevelSettings::GetMaximumAllowedSteps() const {
    return Definition().maximumAllowedSteps;
}

const std::vector<LevelTarget>& LevelSettings::GetLevelTargets() const {
    return Definition().levelTargets;
}

LevelType LevelSettings::GetLevelType() const {
    return Definition().currentLevelType;
}

const LevelSO& LevelSettings::Definition() const {
    static const LevelSO EMPTY;
    return levelSO ? *levelSO : EMPTY;
}
