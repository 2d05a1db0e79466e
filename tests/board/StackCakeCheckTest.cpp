/*
 * Checks when a plate looks for finished cakes after a layer is dropped on it. With the
 * ClickChecker's isMoving off, the check runs within AddToStack; with it on, the check waits for
 * DEFERRED_CHECK_DELAY and then runs only if the move has ended. The tests read the outcome from
 * the level's matchingListsCount and the plate's _isStackCompleteAvailable.
 */
#include <memory>

#include "StackingTestKit.h"
#include "board/ClickChecker.h"
#include "board/Level.h"
#include "board/LevelSettings.h"

namespace board_testing {
namespace {

// A level whose one target is a single red layer, with an empty plate and a red layer in the air above the
// board; finishing it does not win the level.
class StackCakeCheckTest : public StackingTest {
  protected:
    void SetUp() override {
        engine::GameObject& root = Create("Level_Check");
        auto definition = std::make_shared<LevelSO>();
        definition->levelTargets.push_back({.targetID = 0,
                                            .cakeIDs = {},
                                            .stackLayerColorType = {ColorType::Red},
                                            .stackLayerUpgrades = {StackLayerUpgrade::Default}});
        definition->Validate();
        root.AddComponent<LevelSettings>().levelSO = definition;
        level = &root.AddComponent<Level>();
        level->stackWinAmount = 2;
        plate = &Plate({0.0f, 0.0f, 0.0f}, &root);
        plate->Validate();
        level->Validate();
        checker = &Create("ClickChecker").AddComponent<ClickChecker>();
        red = &LayerAt(ColorType::Red, {3.0f, 1.0f, 0.0f});
    }

    Level* level = nullptr;
    StackPosition* plate = nullptr;
    ClickChecker* checker = nullptr;
    StackLayer* red = nullptr;
};

// No frame runs between the drop and the expectations, so only a check made inside AddToStack can
// meet them.
TEST_F(StackCakeCheckTest, SingleLayerDropChecksForCakesAtOnce) {
    plate->AddToStack(*red);

    EXPECT_EQ(level->matchingListsCount, 1) << "counted while the layer is still flying";
    EXPECT_FALSE(plate->_isStackCompleteAvailable);
}

TEST_F(StackCakeCheckTest, DropDuringAMultiLayerMoveChecksFifthOfASecondLater) {
    checker->isMoving = true;
    plate->AddToStack(*red);
    // Cleared before the delay is over, so the deferred check finds the move ended and goes ahead.
    checker->isMoving = false;

    // Brackets the delay: nothing is counted two frames before its end, and the match is there
    // once those two frames have run.
    runner.Advance(StackPosition::DEFERRED_CHECK_DELAY - 2 * FRAME);
    EXPECT_EQ(level->matchingListsCount, 0);
    runner.Advance(2 * FRAME);

    EXPECT_EQ(level->matchingListsCount, 1);
    EXPECT_FALSE(plate->_isStackCompleteAvailable);
}

TEST_F(StackCakeCheckTest, DeferredCheckIsDroppedWhileTheMoveStillRuns) {
    checker->isMoving = true;
    plate->AddToStack(*red);

    // Goes two frames beyond the delay, so a count of 0 cannot mean that the check is not due yet.
    runner.Advance(StackPosition::DEFERRED_CHECK_DELAY + 2 * FRAME);

    EXPECT_EQ(level->matchingListsCount, 0);
    EXPECT_TRUE(plate->_isStackCompleteAvailable);
}

}  // namespace
}  // namespace board_testing
