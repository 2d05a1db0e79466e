#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelTarget.h"
#include "rules/BoardTypes.h"

// The definition of a level: what the player must build and with how many moves.
class LevelSO {
  public:
    using LevelType = ::LevelType;

    static constexpr const char* DEFAULT_NAME = "LevelData";

    std::string name = DEFAULT_NAME;
    std::vector<LevelTarget> levelTargets;
    std::int32_t maximumAllowedSteps = 0;
    LevelType currentLevelType = LevelType::Default;

    // Authoring refresh: rebuilds every target's cakeIDs from its colours. A colour outside the 13 throws
    // std::out_of_range and leaves that target's cakeIDs partly rebuilt.
    void Validate();
    // Authoring action: appends one Default upgrade per colour to every target. It does not empty the list
    // first, so running it twice doubles it.
    void CreateStackLayerUpgradesList();
};
