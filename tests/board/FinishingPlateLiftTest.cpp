#include <string>
#include <vector>

#include "MovesTestKit.h"
#include "support/CaseName.h"

namespace board_testing {
namespace {

using nlohmann::json;

// Plate 0 holds the test board's cake of four blacks, not yet checked; plate 1 [Red, Green] is moved as a
// group onto plate 2 [Red], so the cake is found by the check that move defers.
const json BOARD = json::parse(R"([
  { "position": [-3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Black" },
      { "stackLayerColorType": "Black" }, { "stackLayerColorType": "Black" }, { "stackLayerColorType": "Black" } ] },
  { "position": [3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Red" }, { "stackLayerColorType": "Green" } ] },
  { "position": [0.0, 2.5], "stackLayers": [ { "stackLayerColorType": "Red" } ] }
])");

struct LiftCase {
    const char* name;
    int tappedOrder;
    // After the group's drop; the check comes 0.2 s after it, while a lift later than 0.1 s still rises.
    double liftAfter;
};

class FinishingPlateLiftTest : public MovesTest, public ::testing::WithParamInterface<LiftCase> {};

// The plate's layers go into the finished cake: whatever was lifted from it goes back down onto the cake as
// it is found, and nothing of it is left in hand to be dropped on another plate as a move.
TEST_P(FinishingPlateLiftTest, ALayerLiftedFromAPlateThatFinishesACakeGoesBackIntoTheCake) {
    LoadBoard(BOARD);
    TapLayer(1, 1);
    TapPlate(2);
    runner.Advance(GetParam().liftAfter);
    TapLayer(0, GetParam().tappedOrder);
    ASSERT_NE(clickChecker->currentObject.get(), nullptr);
    ASSERT_EQ(LoadedLevel(SCENE)->matchingListsCount, 0) << "the group's check is still deferred";

    runner.Advance(StackPosition::DEFERRED_CHECK_DELAY);
    ASSERT_EQ(LoadedLevel(SCENE)->matchingListsCount, 1);
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_TRUE(clickChecker->movingLayers.empty());

    TapPlate(1);
    runner.Advance(0.3);
    EXPECT_EQ(StepsTaken(), 1);
    EXPECT_EQ(PlateAt(1).GetStackLayerAmount(), 0);
    ASSERT_EQ(ColorsOn(0), (std::vector<std::string>{"Black", "Black", "Black", "Black"}));
    for (int order = 1; order <= 4; ++order) {
        EXPECT_NEAR(Height(0, order), RestingHeight(order), 1e-4f) << order;
    }
}

INSTANTIATE_TEST_SUITE_P(Lifts, FinishingPlateLiftTest,
                         ::testing::Values(LiftCase{"its top layer", 4, 0.0},
                                           LiftCase{"the whole stack", 1, 0.0},
                                           LiftCase{"the whole stack still rising", 1, 0.13}),
                         engine::testing::ByCaseName());

}  // namespace
}  // namespace board_testing
