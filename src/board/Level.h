#pragma once

#include <cstdint>
#include <vector>

#include "board/LevelTarget.h"
#include "board/StackBoard.h"
#include "engine/core/Ref.h"
#include "rules/BoardTypes.h"
#include "rules/RulesEvents.h"

class LevelLayers;
class StackLayer;
class StackPosition;

// The board of one level, on the root object of its scene beside LevelSettings and LevelLayers: its plates
// and layers, the step count against the budget and the count of finished cakes.
class Level final : public StackBoard {
  public:
    // After the last allowed step the loss follows this much later, on the unscaled clock.
    static constexpr double LOSE_DELAY = 1.0;

    // The step budget, from the level definition.
    std::int32_t maximumSteps = 0;
    std::int32_t currentSteps = 0;
    // Every plate, in hierarchy order; a plate's index is its stackPositionID.
    std::vector<engine::Ref<StackPosition>> stackPositions;
    // The definition's targets.
    std::vector<LevelTarget> levelTargets;
    // Every layer, in the order of the layout's allStackLayers. Layers a merge destroyed stay in the list
    // and read as null.
    std::vector<engine::Ref<StackLayer>> stackLayers;
    // Finished cakes so far.
    std::int32_t matchingListsCount = 0;
    // Finished cakes that win the level.
    std::int32_t stackWinAmount = 0;
    engine::Ref<LevelLayers> levelLayers;
    LevelType currentLevelType = LevelType::Default;
    // Not read by the game.
    std::int32_t steps = 10;
    // The last result of the completion test, for inspection.
    std::int32_t completeStackPositionID = 0;
    // Scratch list of the completion check.
    std::vector<std::int32_t> winStackPositions;

    std::int32_t GetMaximumStepAmount() const { return maximumSteps; }
    // Shows the full budget on the move counter.
    void SetStepsText();
    // Counts one move and shows the moves left. The move that reaches the budget, and every one after it,
    // tells the game that its steps ran out LOSE_DELAY later on unscaled time; the game loses only while the
    // level is still in play, so a last move that finishes the last cake still wins.
    void AddStep();
    // Make every plate, or every layer, tappable.
    void EnableStackPositions();
    void EnableStackLayers();
    void ActivateLayersAndStacks();
    // The board as it stands, also while layers are still moving: a plate gone from the scene reads as an
    // empty plate that completes nothing.
    BoardReading ReadBoardState() const override;
    // Logs the finished cakes and the goal, one line each, and tells whether they are equal.
    bool IsLastCake() override;
    // The completion check over the whole board, after every drop, as the rules core decides it on the board
    // as it stands: each plate that finished a cake starts its finishing, the cakes are counted, their keys
    // fly to the locks they open, the bee layers count down once for the check, and the check that reaches
    // stackWinAmount tells the game that the goal is reached (the game's win is pending at once and carried
    // out a moment later).
    void CheckCompleteCakes() override;

    // Authoring refresh: takes the budget, targets and level type from the LevelSettings beside it, the
    // active plates among its children, the layout beside it and every layer of that layout.
    void Validate();

  private:
    // Every plate the check finished starts its finishing, in plate order, before anything the cakes set off.
    void ShowCompletedCakes(const std::vector<rules::Event>& events);
    // The count, the keys' flights, the bees and the goal, in the order the rules core gave them.
    void ShowWhatTheCakesSetOff(const BoardReading& reading, const std::vector<rules::Event>& events);
    void ReachGoal();
};
