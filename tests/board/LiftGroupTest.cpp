#include <string>
#include <vector>

#include "MovesTestKit.h"
#include "support/CaseName.h"

namespace board_testing {
namespace {

using nlohmann::json;

// Plate 0 [A, B, C] plain; plate 1 [L1, L2, C] and plate 2 [A, L1, L2], L1 and L2 locked (one lock group).
const json BOARD = json::parse(R"([
  { "position": [-3.0, 0.0], "stackLayers": [
      { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Red" }, { "stackLayerColorType": "Green" } ] },
  { "position": [0.0, 0.0], "stackLayers": [
      { "stackLayerColorType": "Orange", "stackLayerType": "Locked" },
      { "stackLayerColorType": "Violet", "stackLayerType": "Locked" }, { "stackLayerColorType": "White" } ] },
  { "position": [3.0, 0.0], "stackLayers": [
      { "stackLayerColorType": "Brown" }, { "stackLayerColorType": "Orange", "stackLayerType": "Locked" },
      { "stackLayerColorType": "Violet", "stackLayerType": "Locked" } ] }
])");

struct LiftCase {
    const char* name;
    int plate;
    int order;
    // Opens the lock of the lowest layer of the plate's lock group before the tap.
    bool lowerLockOpened;
    // The stack orders lifted, bottom first.
    std::vector<int> lifted;
    // Whether they are lifted as a group (movingLayers) or the tapped layer alone.
    bool asGroup;
};

class LiftGroupTest : public MovesTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftGroupTest, LiftsTheLayerWithWhatItCarriesAndItsLockGroupBelowIt) {
    const LiftCase& c = GetParam();
    LoadBoard(BOARD);
    if (c.lowerLockOpened) {
        LayerAt(c.plate, c.plate == 1 ? 1 : 2).stackLayerType = StackLayerType::Default;
    }
    TapLayer(c.plate, c.order);
    runner.Advance(0.2);

    std::vector<int> raised;
    for (int order = 1; order <= PlateAt(c.plate).GetStackLayerAmount(); ++order) {
        if (Height(c.plate, order) > RestingHeight(order) + 0.5f * CAKE_LAYER_HEIGHT) {
            raised.push_back(order);
        }
    }
    EXPECT_EQ(raised, c.lifted);
    std::vector<int> group;
    for (const engine::Ref<StackLayer>& layer : clickChecker->movingLayers) {
        group.push_back(layer->GetStackOrder());
    }
    EXPECT_EQ(group, c.asGroup ? c.lifted : std::vector<int>{});
    EXPECT_EQ(clickChecker->currentObject.get(), &LayerAt(c.plate, c.order).gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, LiftGroupTest,
    ::testing::Values(LiftCase{"plain top", 0, 3, false, {3}, false},
                      LiftCase{"plain middle", 0, 2, false, {2, 3}, true},
                      LiftCase{"plain bottom", 0, 1, false, {1, 2, 3}, true},
                      LiftCase{"upper lock under a layer", 1, 2, false, {1, 2, 3}, true},
                      LiftCase{"lower lock under a layer", 1, 1, false, {1, 2, 3}, true},
                      LiftCase{"locked top", 2, 3, false, {2, 3}, true},
                      LiftCase{"lower lock under a locked top", 2, 2, false, {2, 3}, true},
                      LiftCase{"locked top over an opened lock", 2, 3, true, {2, 3}, true},
                      LiftCase{"opened lock under a locked top", 2, 2, true, {2, 3}, true}),
    engine::testing::ByCaseName());

// A lock group is made of the locked layers of one plate; a member that was freed and carried to another
// plate is no longer chained to the others, whatever its stack order there.
TEST_F(MovesTest, ALockedLayerLiftsNoFormerGroupMemberFromAnotherPlate) {
    LoadBoard(json::parse(R"([
      { "position": [-1.5, 0.0], "stackLayers": [
          { "stackLayerColorType": "Brown" },
          { "stackLayerColorType": "Orange", "stackLayerType": "Locked", "lockID_1": 1 },
          { "stackLayerColorType": "Violet", "stackLayerType": "Locked", "lockID_1": 2 } ] },
      { "position": [1.5, 0.0], "stackLayers": [] }
    ])"));
    StackLayer& freed = LayerAt(0, 3);
    freed.stackLayerType = StackLayerType::Default;
    TapLayer(0, 3);
    TapPlate(1);
    runner.Advance(1.5);
    ASSERT_EQ(freed.GetStackPosition(), &PlateAt(1));
    ASSERT_EQ(freed.GetStackOrder(), 1);

    TapLayer(0, 2);
    runner.Advance(0.2);

    EXPECT_NEAR(Height(1, 1), RestingHeight(1), 1e-4f) << "the freed layer stays on its new plate";
    EXPECT_NEAR(Height(0, 2), RestingHeight(2) + CAKE_LAYER_HEIGHT, 1e-4f);
    ASSERT_EQ(clickChecker->movingLayers.size(), 1u);
    EXPECT_EQ(clickChecker->movingLayers[0].get(), &LayerAt(0, 2));
}

// A lock group taken from under two layers leaves them at the bottom of the plate, numbered from there: a
// tap on the lower one lifts both.
TEST_F(MovesTest, ALockGroupLiftedFromUnderLayersLeavesThemInOrder) {
    LoadBoard(json::parse(R"([
      { "position": [-1.5, 0.0], "stackLayers": [
          { "stackLayerColorType": "Orange", "stackLayerType": "Locked" },
          { "stackLayerColorType": "Brown" }, { "stackLayerColorType": "Green" },
          { "stackLayerColorType": "Violet", "stackLayerType": "Locked" } ] },
      { "position": [1.5, 0.0], "stackLayers": [] }
    ])"));
    TapLayer(0, 4);
    TapPlate(1);
    runner.Advance(1.5);
    ASSERT_EQ(ColorsOn(0), (std::vector<std::string>{"Brown", "Green"}));
    EXPECT_EQ(LayerAt(0, 1).GetStackOrder(), 1);
    EXPECT_EQ(LayerAt(0, 2).GetStackOrder(), 2);

    TapLayer(0, 1);
    runner.Advance(0.2);

    ASSERT_EQ(clickChecker->movingLayers.size(), 2u);
    EXPECT_EQ(clickChecker->movingLayers[0].get(), &LayerAt(0, 1));
    EXPECT_EQ(clickChecker->movingLayers[1].get(), &LayerAt(0, 2));
}

}  // namespace
}  // namespace board_testing
