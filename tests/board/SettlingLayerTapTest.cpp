#include <functional>
#include <stdexcept>

#include "MovesTestKit.h"
#include "support/CaseName.h"

namespace board_testing {
namespace {

using nlohmann::json;

// Plate 0 [Blue, Blue] on the left, plate 1 [Blue, Red] on the right, plate 2 [Green] in front.
const json BOARD = json::parse(R"([
  { "position": [-3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Blue" } ] },
  { "position": [3.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Red" } ] },
  { "position": [0.0, 2.5], "stackLayers": [ { "stackLayerColorType": "Green" } ] }
])");

constexpr float TOLERANCE = 1e-4f;

class SettlingLayerTapTest;

struct SettlingCase {
    const char* name;
    // Sets a layer moving on plate 0 and steps to a moment of that motion; returns the layer.
    std::function<StackLayer&(SettlingLayerTapTest&)> setMoving;
};

class SettlingLayerTapTest : public MovesTest, public ::testing::WithParamInterface<SettlingCase> {
  public:
    void Wait(double seconds) { runner.Advance(seconds); }
    // Sends the blue run's third layer with the red on it to plate 0, then the green so that it is bouncing
    // when the run's merge closes up under it; returns the green halfway through its slide down into the gap.
    StackLayer& SettleOverClosedGap() {
        StackLayer& red = LayerAt(1, 2);
        StackLayer& green = LayerAt(2, 1);
        TapLayer(1, 1);
        TapPlate(0);
        Wait(1.1);
        TapLayer(2, 1);
        TapPlate(0);
        StepUntil([&green] { return green.transform().localScale().x > 1.1f; });
        bool closedUp = red.isMoving;
        if (closedUp) {
            throw std::runtime_error("the plate closed up before the green landed");
        }
        // Its landing swell ends as its bounce does.
        StepUntil([&] {
            closedUp = closedUp || red.isMoving;
            return green.transform().localScale().x <= 1.0f + TOLERANCE;
        });
        if (!closedUp) {
            throw std::runtime_error("the plate did not close up while the green bounced");
        }
        Wait(StackPosition::LATE_SETTLE_DURATION / 2.0);
        return green;
    }
};

// A layer still flying in, bouncing onto its plate or closing up after a merge is not lifted by a tap: the
// motion it is in would carry it on to its resting place while it counted as lifted, and putting it back
// would then sink it into the layer below. Once it rests it lifts and goes back as any other.
TEST_P(SettlingLayerTapTest, ALayerStillMovingIntoPlaceIsNotLifted) {
    LoadBoard(BOARD);
    StackLayer& moving = GetParam().setMoving(*this);
    const int order = moving.GetStackOrder();
    TapLayer(0, order);

    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_TRUE(clickChecker->movingLayers.empty());
    runner.Advance(1.5);
    ASSERT_EQ(moving.GetStackPosition(), &PlateAt(0));
    ASSERT_EQ(moving.GetStackOrder(), order);
    EXPECT_NEAR(Height(0, order), RestingHeight(order), TOLERANCE);

    TapLayer(0, order);
    runner.Advance(0.2);
    EXPECT_NEAR(Height(0, order), RestingHeight(order) + CAKE_LAYER_HEIGHT, TOLERANCE);
    TapLayer(0, order);
    runner.Advance(0.2);
    EXPECT_NEAR(Height(0, order), RestingHeight(order), TOLERANCE);
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motions, SettlingLayerTapTest,
                         ::testing::Values(SettlingCase{"in flight",
                                                        [](SettlingLayerTapTest& board) -> StackLayer& {
                                                            StackLayer& green = board.LayerAt(2, 1);
                                                            board.TapLayer(2, 1);
                                                            board.TapPlate(0);
                                                            board.Wait(0.1);
                                                            return green;
                                                        }},
                                           SettlingCase{"bouncing onto its plate",
                                                        [](SettlingLayerTapTest& board) -> StackLayer& {
                                                            StackLayer& green = board.LayerAt(2, 1);
                                                            board.TapLayer(2, 1);
                                                            board.TapPlate(0);
                                                            board.StepUntil([&green] {
                                                                return green.transform().localScale().x >
                                                                       1.1f;
                                                            });
                                                            return green;
                                                        }},
                                           SettlingCase{"closing up after a merge",
                                                        [](SettlingLayerTapTest& board) -> StackLayer& {
                                                            StackLayer& red = board.LayerAt(1, 2);
                                                            board.TapLayer(1, 1);
                                                            board.TapPlate(0);
                                                            board.StepUntil([&red] { return red.isMoving; });
                                                            return red;
                                                        }},
                                           SettlingCase{"settling over a gap closed under it",
                                                        [](SettlingLayerTapTest& board) -> StackLayer& {
                                                            return board.SettleOverClosedGap();
                                                        }}),
                         engine::testing::ByCaseName());

}  // namespace
}  // namespace board_testing
