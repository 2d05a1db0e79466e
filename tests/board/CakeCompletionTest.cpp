#include <string>
#include <vector>

#include "CompletionTestKit.h"
#include "flow/LevelManager.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

const json RED_OVER_BLUE = json::array({Target(0, {"Red", "Blue"})});

// Plate `index` with one layer under two bees; every check that finishes a cake counts them down by one.
json BeePlate(int index) {
    return PlateJson(index, json::array({{{"stackLayerColorType", "Yellow"},
                                          {"stackLayerType", "Bees"},
                                          {"beeNumber", 2},
                                          {"showBeeNumber", true}}}));
}

struct PlateCase {
    std::string name;
    std::vector<std::vector<std::string>> plates;
    bool completes;
};

class PlateMatchTest : public CompletionTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(PlateMatchTest, APlateFinishesTheCakeOnlyWithItsLayersInOrderAndNoMore) {
    Level& board = LoadLevel({.targets = RED_OVER_BLUE, .stackPositions = Plates(GetParam().plates)});
    Move(1, 0);
    const bool completes = GetParam().completes;
    EXPECT_EQ(board.matchingListsCount, completes ? 1 : 0);
    EXPECT_EQ(PlateAt(0)._isStackCompleteAvailable, !completes);
    EXPECT_EQ(LayerAt(0, 1).GetIsFinishStackStatus(), completes);
    EXPECT_EQ(PlateAt(0).stackPositionCollider->enabled(), !completes);
    EXPECT_EQ(board.winStackPositions.size(), 0u);
    EXPECT_EQ(board.completeStackPositionID, NO_CAKE);
}

INSTANTIATE_TEST_SUITE_P(Stacks, PlateMatchTest,
                         ::testing::Values(PlateCase{"BlueUnderRed", {{"Blue"}, {"Red"}}, true},
                                           PlateCase{"RedUnderBlue", {{"Red"}, {"Blue"}}, false},
                                           // The dropped layer counts at once, though it is still flying.
                                           PlateCase{"OneLayerMore", {{"Blue", "Red"}, {"Green"}}, false}),
                         [](const ::testing::TestParamInfo<PlateCase>& param) { return param.param.name; });

TEST_F(CompletionTest, ACandyPlaceTakesOnlyTheLayerAMergeMadeAndOnlyAtTheNextCheck) {
    // Red candy at the bottom, blue on top.
    Level& board =
        LoadLevel({.targets = json::array({Target(0, {"Blue", "Red"}, {"Default", "Candies"})}),
                   .stackPositions = Plates({{"Red", "Red"}, {"Red"}, {"Blue"}, {"Red"}, {"Blue"}})});
    Move(4, 3);
    EXPECT_EQ(board.matchingListsCount, 0) << "a plain red layer is not a candy one";

    runner.Advance(0.5);
    Move(1, 0);
    runner.Advance(2.0);
    ASSERT_EQ(PlateAt(0).GetStackLayerAmount(), 1);
    EXPECT_EQ(LayerAt(0, 1).GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_EQ(board.matchingListsCount, 0);
    EXPECT_TRUE(PlateAt(0)._isStackCompleteAvailable);

    Move(2, 0);
    EXPECT_EQ(board.matchingListsCount, 1);
    EXPECT_FALSE(PlateAt(0)._isStackCompleteAvailable);
}

TEST_F(CompletionTest, AnOrderedLevelFinishesACakeOnlyWhenItsTurnHasCome) {
    // Target 0: green on pink; target 1: yellow on blue.
    Level& board =
        LoadLevel({.targets = json::array({Target(0, {"Green", "Pink"}), Target(1, {"Yellow", "Blue"})}),
                   .stackPositions = Plates({{"Blue"}, {"Yellow"}, {"Pink"}, {"Green"}, {"White"}}),
                   .levelType = "Ordered"});
    Move(1, 0);
    EXPECT_EQ(board.matchingListsCount, 0);
    EXPECT_TRUE(PlateAt(0)._isStackCompleteAvailable);

    runner.Advance(0.5);
    // Target 0 now; plate 0 is tested before plate 2 in that check, against the count the check began with.
    Move(3, 2);
    EXPECT_EQ(board.matchingListsCount, 1);
    EXPECT_TRUE(PlateAt(0)._isStackCompleteAvailable);
    EXPECT_FALSE(PlateAt(2)._isStackCompleteAvailable);

    runner.Advance(0.5);
    Move(4, 1);
    EXPECT_EQ(board.matchingListsCount, 2);
    EXPECT_FALSE(PlateAt(0)._isStackCompleteAvailable);
}

// Two plates can hold the cake that is due in one check (a merge made one of them, and no check has seen it
// yet): only the first counts, and the count it reaches still wins the level and counts the bees down.
TEST_F(CompletionTest, AnOrderedCheckThatStopsAtASecondCakeOfTheSameTurnStillWinsWithTheFirst) {
    json plates = Plates({{"Red", "Red"}, {"Red"}, {"Red", "Green"}, {"Blue"}});
    plates[2]["stackLayers"][0]["stackLayerUpgrade"] = "Candies";
    plates.push_back(BeePlate(4));
    Level& board =
        LoadLevel({.targets = json::array({Target(0, {"Red"}, {"Candies"}), Target(1, {"Pink", "Blue"})}),
                   .stackPositions = plates,
                   .stackWinAmount = 1,
                   .levelType = "Ordered"});
    Move(1, 0);
    runner.Advance(2.0);
    ASSERT_EQ(LayerAt(0, 1).GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    ASSERT_EQ(board.matchingListsCount, 0);

    // Taking the green off leaves plate 2 a candy red too.
    Move(2, 3);

    EXPECT_EQ(board.matchingListsCount, 1);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Win);
    EXPECT_EQ(LayerAt(4, 1).beeNumber, 1);
}

TEST_F(CompletionTest, TwoCakesOfOneCheckCountTwiceAndTheBeesOnce) {
    json plates = Plates({{"Red", "Red"}, {"Red"}, {"Blue"}, {"Green"}});
    plates.push_back(BeePlate(4));
    Level& board =
        LoadLevel({.targets = json::array({Target(0, {"Red"}, {"Candies"}), Target(1, {"Green", "Blue"})}),
                   .stackPositions = plates});
    // The merge makes plate 0 a finished cake that no check has seen yet.
    Move(1, 0);
    runner.Advance(2.0);
    ASSERT_EQ(LayerAt(0, 1).GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_EQ(board.matchingListsCount, 0);

    Move(3, 2);
    EXPECT_EQ(board.matchingListsCount, 2);
    EXPECT_FALSE(PlateAt(0)._isStackCompleteAvailable);
    EXPECT_FALSE(PlateAt(2)._isStackCompleteAvailable);
    EXPECT_EQ(LayerAt(4, 1).beeNumber, 1);
    EXPECT_EQ(LayerAt(4, 1).GetStackType(), StackLayerType::Bees);
}

TEST_F(CompletionTest, AFinishedPlateIsNotTestedAgainUntilItHasBeenCleared) {
    Level& board =
        LoadLevel({.targets = RED_OVER_BLUE,
                   .stackPositions = Plates({{"Blue"}, {"Red"}, {"Green"}, {"Yellow"}, {"Blue"}, {"Red"}})});
    Move(1, 0);
    ASSERT_EQ(board.matchingListsCount, 1);

    // Its layers are still on it during the next check.
    runner.Advance(0.5);
    Move(2, 3);
    EXPECT_EQ(board.matchingListsCount, 1);
    EXPECT_EQ(PlateAt(0).GetStackLayerAmount(), 2);

    runner.Advance(HAND_OVER_SECONDS + PLATE_FREED_SECONDS);
    EXPECT_EQ(PlateAt(0).GetStackLayerAmount(), 0);
    EXPECT_TRUE(PlateAt(0)._isStackCompleteAvailable);
    EXPECT_TRUE(PlateAt(0).stackPositionCollider->enabled());

    // Free again, the plate takes and finishes a new cake.
    Move(4, 0);
    runner.Advance(0.5);
    Move(5, 0);
    EXPECT_EQ(board.matchingListsCount, 2);
}

TEST_F(CompletionTest, TheLastAllowedStepThatFinishesTheLastCakeWinsFourUnscaledSecondsLater) {
    LoadLevel({.targets = RED_OVER_BLUE,
               .stackPositions = Plates({{"Blue"}, {"Red"}}),
               .stackWinAmount = 1,
               .maximumSteps = 1});
    engine.time().SetTimeScale(0.5);
    Move(1, 0);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Win);

    // The loss the budget scheduled a second after the step finds the win pending and does nothing.
    runner.Advance(1.1);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Win);
    EXPECT_TRUE(clickChecker->enabled());

    runner.Advance(2.85);
    EXPECT_TRUE(clickChecker->enabled());
    EXPECT_EQ(Kestrel::LevelManager::StoredLevelNumber(), 1);
    runner.Advance(0.1);
    EXPECT_FALSE(clickChecker->enabled());
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Win);
    EXPECT_EQ(Kestrel::LevelManager::StoredLevelNumber(), 2);
}

TEST_F(CompletionTest, ALastStepCakeShortOfTheGoalWinsNothingAndTheLossComesASecondLater) {
    Level& board = LoadLevel({.targets = RED_OVER_BLUE,
                              .stackPositions = Plates({{"Blue"}, {"Red"}}),
                              .stackWinAmount = 2,
                              .maximumSteps = 1});
    Move(1, 0);
    EXPECT_EQ(board.matchingListsCount, 1);
    StepToJustBefore(1.0);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Gameplay);
    StepPast(1.0);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Lose);
    StepPast(4.5);
    EXPECT_EQ(gameManager->currentState, GameManager::GameState::Lose);
    EXPECT_EQ(Kestrel::LevelManager::StoredLevelNumber(), 1);
}

}  // namespace
}  // namespace board_testing
