#include <algorithm>
#include <vector>

#include "StackingTestKit.h"
#include "board/StackLayerAnimatorController.h"

namespace board_testing {
namespace {

constexpr auto Blue = ColorType::Blue;
constexpr auto Red = ColorType::Red;
constexpr std::int32_t BLUE_ID = 2;
constexpr std::int32_t RED_ID = 10;

class StackMergeTest : public StackingTest {
  protected:
    // A layer that flies exactly `distance` to its flight end over the plate, so its landing swell ends and
    // the merge test runs distance / 10 + 0.1 seconds after the drop.
    StackLayer& DropFrom(StackPosition& plate, ColorType color, float distance) {
        StackLayer& layer = LayerAt(color, FlightEnd(plate) + glm::vec3(distance, 0.0f, 0.0f));
        plate.AddToStack(layer);
        return layer;
    }

    static bool IsCandy(const StackLayer& layer) {
        return layer.GetStackLayerUpgrade() == StackLayerUpgrade::Candies;
    }
};

TEST_F(StackMergeTest, OneLayerOntoTwoEqualOnesLeavesOneCandyLayerAfterTheMergeSchedule) {
    StackPosition& plate = PlateWith({Blue, Blue});
    const engine::Ref<StackLayer> bottom = plate.GetStackLayers()[0];
    const engine::Ref<StackLayer> middle = plate.GetStackLayers()[1];
    const engine::Ref<StackLayer> dropped = DropFrom(plate, Blue, 2.0f);
    // Flight 0.2 s, swell 0.1 s: the merge test runs at 0.3 s.
    runner.StepFrames(Frames(0.3));
    ASSERT_EQ(plate.GetStackLayerAmount(), 3);

    runner.StepFrames(Frames(0.1) - 1);
    EXPECT_FALSE(dropped->stackLayerAnimatorController->stackLayerAnimator->IsInState(
        StackLayerAnimatorController::MERGE_STATE));
    runner.StepFrame();
    EXPECT_TRUE(dropped->stackLayerAnimatorController->stackLayerAnimator->IsInState(
        StackLayerAnimatorController::MERGE_STATE))
        << "the top layer merges 0.1 s after the test";
    EXPECT_FALSE(middle->stackLayerAnimatorController->stackLayerAnimator->IsInState(
        StackLayerAnimatorController::MERGE_STATE));

    runner.StepFrames(Frames(0.1));
    EXPECT_TRUE(middle->stackLayerAnimatorController->stackLayerAnimator->IsInState(
        StackLayerAnimatorController::MERGE_STATE))
        << "the middle one 0.2 s after";
    EXPECT_FALSE(IsCandy(*bottom));

    runner.StepFrames(Frames(0.1));
    EXPECT_TRUE(IsCandy(*bottom)) << "the bottom one is upgraded 0.3 s after";
    EXPECT_TRUE(bottom->stackLayerCandies->activeSelf());

    runner.StepFrames(Frames(0.7) - 1);
    EXPECT_EQ(plate.GetStackLayerAmount(), 3) << "the removals wait a whole second";
    runner.StepFrame();

    EXPECT_EQ(plate.GetStackLayerAmount(), 1);
    EXPECT_EQ(plate.GetStackLayers()[0], bottom);
    EXPECT_FALSE(middle) << "merged layers are destroyed at once";
    EXPECT_FALSE(dropped);
    EXPECT_EQ(bottom->GetLayerID(), BLUE_ID) << "the candy layer keeps its colour";
    EXPECT_EQ(bottom->GetStackOrder(), 1);
    EXPECT_EQ(ErrorLines("Remove and update stack 0"), 1u);
    EXPECT_EQ(ErrorLines("Remove and update stack 1"), 1u);
    EXPECT_EQ(plate.mergedAmount, 0) << "the compaction ran after the removals";
}

TEST_F(StackMergeTest, GroupWhoseLowerLayerCompletesARunClosesTheGapByTwoLayers) {
    StackPosition& target = PlateWith({Blue, Blue});
    StackPosition& source = PlateWith({Blue, Red}, {5.0f, 0.0f, 0.0f});
    StackLayer& blue = *source.GetStackLayers()[0];
    StackLayer& red = *source.GetStackLayers()[1];

    MoveGroup({&blue, &red}, target);

    EXPECT_EQ(IdentifiersOf(target), (std::vector<std::int32_t>{BLUE_ID, BLUE_ID, BLUE_ID, RED_ID}));
    EXPECT_EQ(source.GetStackLayerAmount(), 0);
    runner.Advance(2.0);

    ASSERT_EQ(IdentifiersOf(target), (std::vector<std::int32_t>{BLUE_ID, RED_ID}));
    EXPECT_TRUE(IsCandy(*target.GetStackLayers()[0]));
    EXPECT_EQ(red.GetStackOrder(), 2);
    EXPECT_NEAR(red.transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f)
        << "from 1.05 down by exactly two layers, although both landings found the run";
    EXPECT_EQ(ErrorLines("Remove and update stack 0") + ErrorLines("Remove and update stack 1"), 2u);
}

TEST_F(StackMergeTest, RunInTheMiddleOfTheStackLeavesTheLayerBelowAlone) {
    StackPosition& plate = PlateWith({Red, Blue, Blue});
    const engine::Ref<StackLayer> red = plate.GetStackLayers()[0];
    const engine::Ref<StackLayer> lowestBlue = plate.GetStackLayers()[1];

    DropFrom(plate, Blue, 3.0f);
    runner.Advance(2.0);

    ASSERT_EQ(IdentifiersOf(plate), (std::vector<std::int32_t>{RED_ID, BLUE_ID}));
    EXPECT_EQ(plate.GetStackLayers()[0], red);
    EXPECT_FALSE(IsCandy(*red));
    EXPECT_EQ(plate.GetStackLayers()[1], lowestBlue);
    EXPECT_TRUE(IsCandy(*lowestBlue));
    EXPECT_NEAR(lowestBlue->transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f);
}

TEST_F(StackMergeTest, GroupLandingOverSeveralFramesMergesOnce) {
    StackPosition& target = PlateWith({Blue});
    StackPosition& source = PlateWith({Blue, Blue, Red}, {0.0f, 0.0f, 4.0f});
    StackLayer& lower = *source.GetStackLayers()[0];
    StackLayer& upper = *source.GetStackLayers()[1];
    StackLayer& red = *source.GetStackLayers()[2];
    // Pushed aside, as a swaying plate leaves it: it flies longer and lands after the others.
    upper.transform().Translate({1.5f, 0.0f, 0.0f});

    MoveGroup({&lower, &upper, &red}, target);
    runner.Advance(2.0);

    ASSERT_EQ(IdentifiersOf(target), (std::vector<std::int32_t>{BLUE_ID, RED_ID}));
    EXPECT_TRUE(IsCandy(*target.GetStackLayers()[0]));
    EXPECT_NEAR(red.transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f);
    EXPECT_EQ(ErrorLines("Remove and update stack 0") + ErrorLines("Remove and update stack 1"), 2u);
}

TEST_F(StackMergeTest, LayerDroppedOnAPlateWhileItMergesIsKeptAndClosesUp) {
    StackPosition& plate = PlateWith({Blue, Blue});
    DropFrom(plate, Blue, 2.0f);
    runner.Advance(0.5);

    // It lands at 0.8 s and its own landing finds the run that is already merging.
    const engine::Ref<StackLayer> red = DropFrom(plate, Red, 1.0f);
    runner.Advance(2.0);

    ASSERT_TRUE(red);
    EXPECT_EQ(IdentifiersOf(plate), (std::vector<std::int32_t>{BLUE_ID, RED_ID}));
    EXPECT_TRUE(IsCandy(*plate.GetStackLayers()[0]));
    EXPECT_NEAR(red->transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f);
    EXPECT_EQ(ErrorLines("Remove and update stack 0") + ErrorLines("Remove and update stack 1"), 2u);
}

// The merge of the blue run closes up 1.3 s after the first drop. A red layer sent while the run still stood
// is in the air (first case) or bouncing (second case) at that moment; either way it must come to rest on the
// candy layer, not at the height it was sent to.
TEST_F(StackMergeTest, LayerStillArrivingWhenThePlateClosesUpRestsOnTheCandyLayer) {
    struct Arrival {
        double sentAt;
        float distance;
    };
    for (const Arrival arrival : {Arrival{1.0, 5.0f}, Arrival{1.15, 1.0f}}) {
        StackPosition& plate = PlateWith({Blue, Blue});
        DropFrom(plate, Blue, 2.0f);
        runner.Advance(arrival.sentAt);
        const engine::Ref<StackLayer> red = DropFrom(plate, Red, arrival.distance);
        runner.Advance(2.0);

        ASSERT_TRUE(red);
        EXPECT_EQ(IdentifiersOf(plate), (std::vector<std::int32_t>{BLUE_ID, RED_ID}));
        EXPECT_NEAR(red->transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f) << "sent at " << arrival.sentAt;
        engine.DestroyImmediate(plate.gameObject());
    }
}

// A board can be laid out with a run of three already standing; the first landing merges it, and the layers
// the plate started with above the run close up like any other.
TEST_F(StackMergeTest, LayersLaidOutAboveARunCloseUpWhenItMerges) {
    StackPosition& plate = PlateWith({Blue, Blue, Blue, Red});
    const engine::Ref<StackLayer> red = plate.GetStackLayers()[3];
    const engine::Ref<StackLayer> dropped = DropFrom(plate, Red, 2.0f);
    runner.Advance(2.0);

    ASSERT_EQ(IdentifiersOf(plate), (std::vector<std::int32_t>{BLUE_ID, RED_ID, RED_ID}));
    EXPECT_NEAR(red->transform().position().y, CAKE_LAYER_HEIGHT, 1e-5f);
    EXPECT_NEAR(dropped->transform().position().y, 2.0f * CAKE_LAYER_HEIGHT, 1e-5f);
}

// While it flies in, a layer keeps to its flight when the plate closes up under it: it is not lowered on the
// way, only landed where its place is by then.
TEST_F(StackMergeTest, LayerInFlightWhenThePlateClosesUpKeepsItsCourse) {
    StackPosition& plate = PlateWith({Blue, Blue});
    DropFrom(plate, Blue, 2.0f);
    runner.Advance(1.0);
    // The close-up comes 1.3 s after the first drop, 0.3 s into this layer's 0.5 s flight.
    const engine::Ref<StackLayer> red = DropFrom(plate, Red, 5.0f);
    float lowest = red->transform().position().y;
    for (int frame = 0; frame < Frames(0.5); ++frame) {
        runner.StepFrame();
        lowest = std::min(lowest, red->transform().position().y);
    }

    EXPECT_NEAR(lowest, 3.0f * CAKE_LAYER_HEIGHT + StackPosition::FLIGHT_RISE, 1e-4f)
        << "the flight runs level to its end over the plate";
}

TEST_F(StackMergeTest, PlateWithMergingOffKeepsThreeEqualLayers) {
    StackPosition& plate = PlateWith({Blue, Blue});
    plate.mergeEnabled = false;

    DropFrom(plate, Blue, 2.0f);
    runner.Advance(2.0);

    ASSERT_EQ(IdentifiersOf(plate), (std::vector<std::int32_t>{BLUE_ID, BLUE_ID, BLUE_ID}));
    for (const auto& layer : plate.GetStackLayers()) {
        EXPECT_FALSE(IsCandy(*layer));
    }
    EXPECT_NEAR(plate.GetStackLayers()[2]->transform().position().y, 2.0f * CAKE_LAYER_HEIGHT, 1e-5f);
    EXPECT_EQ(ErrorLines("Remove and update stack 0"), 0u);
}

TEST_F(StackMergeTest, RemovalsBeyondTwoBeforeACompactionOnlyRenumber) {
    StackPosition& plate = PlateWith({Red, Blue, Red, Blue});
    std::vector<engine::Ref<StackLayer>> layers = plate.GetStackLayers();

    plate.RemoveAndUpdateStack(*layers[0]);
    plate.RemoveAndUpdateStack(*layers[1]);
    layers[3]->SetStackOrder(7);
    plate.RemoveAndUpdateStack(*layers[2]);

    EXPECT_EQ(plate.GetStackLayers(), (std::vector<engine::Ref<StackLayer>>{layers[2], layers[3]}));
    EXPECT_TRUE(layers[2]) << "the third removal is refused";
    EXPECT_FALSE(layers[0]);
    EXPECT_FALSE(layers[1]);
    EXPECT_EQ(layers[2]->GetStackOrder(), 1);
    EXPECT_EQ(layers[3]->GetStackOrder(), 2) << "but still renumbers";
    EXPECT_EQ(plate.mergedAmount, 2);
    EXPECT_EQ(ErrorLines("Remove and update stack 0"), 1u);
    EXPECT_EQ(ErrorLines("Remove and update stack 1"), 1u);
    EXPECT_EQ(ErrorLines("Remove and update stack 2"), 0u);
}

}  // namespace
}  // namespace board_testing
