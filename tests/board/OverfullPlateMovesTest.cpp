/*
 * Checks how a plate that holds one layer more than is comfortable answers to taps. The fixture
 * brings the overflow about with a real move before each test. One test then taps a blocked layer
 * with nothing lifted; the other does so with the top layer in the air, then carries that layer to
 * the empty plate and finds the rest free again.
 */
#include "MovesTestKit.h"

namespace board_testing {
namespace {

using nlohmann::json;

// The fixed stack orders 2 and 3 tapped below are blocked layers only while this is at least 3.
constexpr int COMFORTABLE = StackPosition::MAX_COMFORTABLE_LAYERS;

// Plate 0 holds as many layers as a plate holds comfortably, in alternating colours so that nothing merges;
// plate 1 holds one more layer.
json Board() {
    json full = json::array();
    for (int i = 0; i < COMFORTABLE; ++i) {
        full.push_back({{"stackLayerColorType", i % 2 == 0 ? "Blue" : "Red"}});
    }
    return json::array({{{"position", {-2.0, 0.0}}, {"stackLayers", full}},
                        {{"position", {2.5, 0.0}}, {"stackLayers", {{{"stackLayerColorType", "Green"}}}}}});
}

class OverfullPlateMovesTest : public MovesTest {
  protected:
    // Leaves plate 0 with COMFORTABLE + 1 layers, the green on top, plate 1 empty and one step
    // taken.
    OverfullPlateMovesTest() {
        LoadBoard(Board());
        TapLayer(1, 1);
        TapPlate(0);
        // Past the flight and landing, and past the overflow's own signs.
        runner.Advance(2.0);
    }

    int SignsShown() {
        int shown = 0;
        for (int order = 1; order <= PlateAt(0).GetStackLayerAmount(); ++order) {
            shown += LayerAt(0, order).lockedObject->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(OverfullPlateMovesTest, ATapOnABlockedLayerShowsTheSignsOfAllBlockedLayersAndLiftsNothing) {
    ASSERT_EQ(PlateAt(0).GetStackLayerAmount(), COMFORTABLE + 1);
    for (int order = 1; order <= COMFORTABLE + 1; ++order) {
        EXPECT_EQ(LayerAt(0, order).CanBePicked(), order > COMFORTABLE) << order;
    }
    // The overflow's own signs must be gone by now, or the count after the tap would prove
    // nothing.
    ASSERT_EQ(SignsShown(), 0);
    TapLayer(0, 3);
    runner.Advance(0.2);

    EXPECT_EQ(SignsShown(), COMFORTABLE);
    EXPECT_FALSE(LayerAt(0, COMFORTABLE + 1).lockedObject->activeInHierarchy());
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_NEAR(Height(0, 3), RestingHeight(3), 1e-4f);
    EXPECT_EQ(HapticCount(), 1u);
}

TEST_F(OverfullPlateMovesTest, ABlockedLayerKeepsTheLiftedLayerUpAndTakingItAwayFreesThePlate) {
    TapLayer(0, COMFORTABLE + 1);
    TapLayer(0, 2);
    runner.Advance(0.2);
    EXPECT_EQ(SignsShown(), COMFORTABLE);
    EXPECT_EQ(clickChecker->currentObject.get(), &LayerAt(0, COMFORTABLE + 1).gameObject());
    EXPECT_NEAR(Height(0, COMFORTABLE + 1), RestingHeight(COMFORTABLE + 1) + CAKE_LAYER_HEIGHT, 1e-4f);

    TapPlate(1);
    runner.Advance(1.5);
    ASSERT_EQ(PlateAt(0).GetStackLayerAmount(), COMFORTABLE);
    for (int order = 1; order <= COMFORTABLE; ++order) {
        EXPECT_TRUE(LayerAt(0, order).CanBePicked()) << order;
    }
    // One step is the fixture's move and one the move back; the tap on the blocked layer costs
    // none.
    EXPECT_EQ(StepsTaken(), 2);

    TapLayer(0, 1);
    EXPECT_EQ(clickChecker->movingLayers.size(), static_cast<std::size_t>(COMFORTABLE));
}

}  // namespace
}  // namespace board_testing
