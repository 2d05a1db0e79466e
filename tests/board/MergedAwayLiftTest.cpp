#include "MovesTestKit.h"

namespace board_testing {
namespace {

using nlohmann::json;

const json BOARD = json::parse(R"([
  { "position": [-2.5, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Blue" } ] },
  { "position": [0.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" } ] },
  { "position": [2.5, 0.0], "stackLayers": [ { "stackLayerColorType": "Red" } ] }
])");

// A group lifted off a plate while a merge on it is pending can be merged away in the air; the controller
// then holds nothing lifted, and the next lift and put-back work as on any other layer.
TEST_F(MovesTest, AGroupMergedAwayWhileLiftedLeavesNothingLifted) {
    LoadBoard(BOARD);
    TapLayer(1, 1);
    TapPlate(0);
    // Landed, the merge of the three blues pending.
    runner.Advance(0.6);
    TapLayer(0, 2);
    ASSERT_EQ(clickChecker->movingLayers.size(), 2u);
    const engine::Ref<engine::GameObject> lifted = clickChecker->currentObject;
    runner.Advance(1.5);
    ASSERT_EQ(lifted.get(), nullptr);

    TapLayer(2, 1);
    EXPECT_EQ(clickChecker->currentObject.get(), &LayerAt(2, 1).gameObject());
    EXPECT_TRUE(clickChecker->movingLayers.empty());
    runner.Advance(0.2);
    TapLayer(2, 1);
    runner.Advance(0.2);
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_NEAR(Height(2, 1), RestingHeight(1), 1e-4f);
    EXPECT_EQ(StepsTaken(), 1);
}

// Dropped on another plate before the merge has taken it, a merging layer would live on there and be merged
// all the same: one layer too many on the board. It goes back down onto its own plate instead, and the
// merge leaves one candy layer and nothing else of the three.
TEST_F(MovesTest, ALayerOfAMergeUnderWayGoesBackDownInsteadOfOntoAnotherPlate) {
    LoadBoard(BOARD);
    TapLayer(1, 1);
    TapPlate(0);
    runner.Advance(0.6);
    TapLayer(0, 3);
    ASSERT_EQ(clickChecker->currentObject.get(), &LayerAt(0, 3).gameObject());
    TapPlate(2);
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_EQ(PlateAt(2).GetStackLayerAmount(), 1);
    EXPECT_EQ(StepsTaken(), 1);

    runner.Advance(1.5);
    ASSERT_EQ(PlateAt(0).GetStackLayerAmount(), 1);
    EXPECT_EQ(LayerAt(0, 1).GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_EQ(PlateAt(2).GetStackLayerAmount(), 1);
}

}  // namespace
}  // namespace board_testing
