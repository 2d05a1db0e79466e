#include <functional>

#include "MovesTestKit.h"
#include "support/CaseName.h"

namespace board_testing {
namespace {

using nlohmann::json;

class FinishedCakeMergeTest;

// The test board's target is four plain black layers, which always hold a run of three.
struct FinishedRunCase {
    const char* name;
    json board;
    // Makes plate 0 hold the four blacks by real taps.
    std::function<void(FinishedCakeMergeTest&)> finish;
};

class FinishedCakeMergeTest : public MovesTest, public ::testing::WithParamInterface<FinishedRunCase> {};

// A finished cake is iced and boxed as it was counted: its layers do not merge, neither by a run its last
// layer makes as it lands nor by a merge that was already under way when the cake was found.
TEST_P(FinishedCakeMergeTest, AFinishedCakeKeepsItsLayersUnmerged) {
    LoadBoard(GetParam().board);
    GetParam().finish(*this);
    ASSERT_EQ(LoadedLevel(SCENE)->matchingListsCount, 1);
    const std::vector<engine::Ref<StackLayer>> cake = PlateAt(0).GetStackLayers();
    ASSERT_EQ(cake.size(), 4u);

    runner.Advance(1.5);

    EXPECT_EQ(PlateAt(0).GetStackLayers(), cake);
    for (const engine::Ref<StackLayer>& layer : cake) {
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetStackLayerUpgrade(), StackLayerUpgrade::Default);
    }
    for (int order = 1; order <= 4; ++order) {
        EXPECT_NEAR(Height(0, order), RestingHeight(order), 1e-4f) << order;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FinishedCakeMergeTest,
                         ::testing::Values(FinishedRunCase{"made by the layer that finishes it",
                                                           json::parse(R"([
                          { "position": [-3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Black" },
                              { "stackLayerColorType": "Black" }, { "stackLayerColorType": "Black" } ] },
                          { "position": [3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Black" } ] }
                        ])"),
                                                           [](FinishedCakeMergeTest& board) {
                                                               board.TapLayer(1, 1);
                                                               board.TapPlate(0);
                                                           }},
                                           FinishedRunCase{"merging when the cake is found", json::parse(R"([
                          { "position": [-3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Black" },
                              { "stackLayerColorType": "Black" } ] },
                          { "position": [3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Black" } ] },
                          { "position": [0.0, 2.5], "stackLayers": [ { "stackLayerColorType": "Black" } ] }
                        ])"),
                                                           [](FinishedCakeMergeTest& board) {
                                                               StackLayer& third = board.LayerAt(1, 1);
                                                               board.TapLayer(1, 1);
                                                               board.TapPlate(0);
                                                               // Its landing swell ends: the merge of the
                                                               // three is under way.
                                                               board.StepUntil([&third] {
                                                                   return third.transform().localScale().x >
                                                                          1.2f - 1e-4f;
                                                               });
                                                               board.TapLayer(2, 1);
                                                               board.TapPlate(0);
                                                           }}),
                         engine::testing::ByCaseName());

}  // namespace
}  // namespace board_testing
