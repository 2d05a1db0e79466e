/*
 * Plays single-layer moves on a two-plate board with a budget of three steps and checks the step
 * counter, the delayed loss and the win comparison. Level.currentSteps counts up while the text
 * shows what is left. Once the budget is used up a one-second delay runs, during which moves still
 * count, and then the state turns to Lose.
 */
#include "MovesTestKit.h"

namespace board_testing {
namespace {

using nlohmann::json;

const json BOARD = json::parse(R"([
  { "position": [-2.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" } ] },
  { "position": [2.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Red" } ] }
])");

class LevelStepBudgetTest : public MovesTest {
  protected:
    LevelStepBudgetTest() : level(LoadBoard(BOARD, 3)) {}

    // One single-layer move from one plate to the other, ended by the drop.
    void MoveTopLayer(int from, int to) {
        // Stack orders count from 1, so the layer amount is also the order of the top layer.
        TapLayer(from, PlateAt(from).GetStackLayerAmount());
        TapPlate(to);
    }

    Level& level;
};

TEST_F(LevelStepBudgetTest, TheCounterCountsDownToZeroAndTheLossComesOneUnscaledSecondAfterTheLastStep) {
    EXPECT_EQ(stepText->text(), "MOVES 3");
    MoveTopLayer(0, 1);
    runner.Advance(1.5);
    EXPECT_EQ(stepText->text(), "MOVES 2");
    MoveTopLayer(1, 0);
    runner.Advance(1.5);
    EXPECT_EQ(stepText->text(), "MOVES 1");
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Gameplay);

    MoveTopLayer(0, 1);
    EXPECT_EQ(stepText->text(), "MOVES 0");
    // The delay ignores the game's time scale.
    engine.time().SetTimeScale(0.25);
    // At scale 0.25 these 0.95 + 0.1 seconds are about 0.26 scaled seconds, so a loss by then
    // shows that unscaled time counts.
    runner.Advance(0.95);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Gameplay);
    EXPECT_TRUE(clickChecker->enabled());
    runner.Advance(0.1);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Lose);
    EXPECT_FALSE(clickChecker->enabled());
    EXPECT_EQ(level.currentSteps, 3);
}

TEST_F(LevelStepBudgetTest, AMoveInTheGraceSecondCountsAFourthStepWithTheCounterStayingAtZero) {
    for (int move = 0; move < 3; ++move) {
        MoveTopLayer(move % 2, 1 - move % 2);
        runner.Advance(0.7);
    }
    // The Blue layer is on plate 1 after three moves. 0.7 of the second has passed, and this move
    // does not restart it: the loss comes within the next 0.4.
    MoveTopLayer(1, 0);
    EXPECT_EQ(level.currentSteps, 4);
    EXPECT_EQ(stepText->text(), "MOVES 0");
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Gameplay);
    runner.Advance(0.4);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Lose);
}

TEST_F(LevelStepBudgetTest, PuttingBackCountsNoStep) {
    // A second tap on the held layer puts it back, and so does a tap on empty space.
    TapLayer(0, 1);
    TapLayer(0, 1);
    TapLayer(1, 1);
    TapEmpty();
    runner.Advance(1.5);
    EXPECT_EQ(level.currentSteps, 0);
    EXPECT_EQ(stepText->text(), "MOVES 3");
}

TEST_F(LevelStepBudgetTest, IsLastCakeLogsTheCountAndTheGoalAndComparesThem) {
    level.matchingListsCount = 2;
    level.stackWinAmount = 3;
    logged.Clear();
    EXPECT_FALSE(level.IsLastCake());
    ASSERT_EQ(logged.entries().size(), 2u);
    EXPECT_EQ(logged.entries()[0].text, "2");
    EXPECT_EQ(logged.entries()[1].text, "3");
    EXPECT_EQ(logged.entries()[0].level, engine::LogLevel::Info);
    // Reaching the goal exactly counts: 3 of 3 is the last cake.
    level.matchingListsCount = 3;
    EXPECT_TRUE(level.IsLastCake());
}

}  // namespace
}  // namespace board_testing
