#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/LevelSO.h"
#include "engine/core/Component.h"

// On a level scene's root object: the level's definition, passed through unchanged.
class LevelSettings final : public engine::Component {
  public:
    // Never null as made; a scene that sets it to null reads as an empty definition.
    std::shared_ptr<const LevelSO> levelSO = std::make_shared<LevelSO>();

    std::int32_t GetMaximumAllowedSteps() const;
    const std::vector<LevelTarget>& GetLevelTargets() const;
    const std::shared_ptr<const LevelSO>& GetLevelSO() const { return levelSO; }
    LevelType GetLevelType() const;

  private:
    const LevelSO& Definition() const;
};
