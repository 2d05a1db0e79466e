/*
 * Checks the two motions of a tower, a sideways sway that grows with height and a single swelling
 * that travels up the stack. Both are started through the plate and carried on frame by frame by
 * its WaveMotion, whose public fields the tests read for expected values or set for exact timing.
 * The sway moves positions and the wave changes scales, so each test looks at one of them.
 */
#include <cmath>
#include <vector>

#include "StackingTestKit.h"
#include "board/WaveMotion.h"

namespace board_testing {
namespace {

class WaveMotionTest : public StackingTest {
  protected:
    // The plate stands away from the origin, so a sway that ignored the plate's own x or z would
    // show up in the checks.
    StackPosition& NineLayerPlate() {
        return PlateWith(
            {ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::White, ColorType::Pink,
             ColorType::Brown, ColorType::Black, ColorType::Orange, ColorType::Yellow},
            {2.0f, 0.0f, -1.0f});
    }

    static float Scale(const StackPosition& plate, std::size_t index) {
        return plate.GetStackLayers()[index]->transform().localScale().y;
    }
};

TEST_F(WaveMotionTest, SwayGrowsInEqualStepsUpToTheNinthLayer) {
    StackPosition& plate = NineLayerPlate();
    WaveMotion& motion = *plate.waveMotion;
    plate.StartWobbling();

    runner.Advance(0.7);

    // The expected swing is worked out from the motion's own clock after the advance, so the test
    // does not depend on how many frames have been accumulated.
    const float swing =
        motion.baseAmplitude * std::sin(motion.timeAccumulator * motion.frequency + motion.sinPeriod);
    // Near a zero crossing every layer would stand almost straight and the checks below would
    // prove little.
    ASSERT_GT(std::abs(swing), 0.05f);
    const auto offset = [&](std::size_t i) {
        return plate.GetStackLayers()[i]->transform().position().x - 2.0f;
    };
    EXPECT_NEAR(offset(0), 0.0f, 1e-6f) << "the bottom layer keeps its place";
    // Layer i gets i / 8 of the full swing, so index 4 moves by half and index 8 by all of it.
    EXPECT_NEAR(offset(4), swing / 2.0f, 1e-5f);
    EXPECT_NEAR(offset(8), swing, 1e-5f);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(plate.GetStackLayers()[i]->transform().position().y,
                    CAKE_LAYER_HEIGHT * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(plate.GetStackLayers()[i]->transform().position().z, -1.0f, 1e-6f);
    }
}

TEST_F(WaveMotionTest, StoppingWhatDoesNotSwayMovesNothing) {
    StackPosition& plate = NineLayerPlate();
    StackLayer& top = *plate.GetStackLayers()[8];
    // Puts the top layer well out of line, so that any settling towards the plate would visibly
    // move it.
    top.transform().SetPosition({4.0f, 3.0f, 0.0f});

    plate.StopWobbling();
    EXPECT_TRUE(plate.waveMotion->IsInvoking("InvokeStop"));
    runner.Advance(0.5);

    EXPECT_EQ(top.transform().position(), glm::vec3(4.0f, 3.0f, 0.0f));
}

TEST_F(WaveMotionTest, SingleWaveRunsUpTheStackOneLayerAfterAnother) {
    StackPosition& plate = NineLayerPlate();
    WaveMotion& motion = *plate.waveMotion;
    // Times a float holds exactly, so that they fall on whole frames.
    motion.firstScaleDuration = 0.125f;
    motion.scaleBackDuration = 0.125f;
    motion.eachStackDelay = 0.0625f;
    motion.scaleVector = glm::vec3(1.3f);

    plate.WaveStack();
    // Layer i starts i * 0.0625 s after the call. At 0.125 s layer 0 has reached full size, layer
    // 1 is halfway there and layer 2 is just due.
    runner.StepFrames(Frames(0.125));

    EXPECT_NEAR(Scale(plate, 0), 1.3f, 1e-5f);
    EXPECT_GT(Scale(plate, 1), 1.0f);
    EXPECT_LT(Scale(plate, 1), 1.3f);
    EXPECT_EQ(Scale(plate, 2), 1.0f) << "its turn comes next frame";

    // At 0.25 s layer 0 has spent 0.125 s growing and 0.125 s shrinking, while layer 3, which
    // began at 0.1875 s, is still growing.
    runner.StepFrames(Frames(0.125));
    EXPECT_NEAR(Scale(plate, 0), 1.0f, 1e-5f);
    EXPECT_GT(Scale(plate, 3), 1.0f);

    // The top layer starts at 0.5 s and is back to size at 0.75 s, so 1.25 s in total is well past
    // the end of the wave.
    runner.Advance(1.0);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(Scale(plate, i), 1.0f, 1e-5f) << "layer " << i;
    }
}

}  // namespace
}  // namespace board_testing
