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

}  // namespace
}  // namespace board_testing
