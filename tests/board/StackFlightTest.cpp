/*
 * Follows a dropped layer frame by frame from its start in the air to its rest on the plate. The
 * parameterized test checks the flight, the swelling bounce and the puff in that order, along with
 * the colliders that go off for the flight and come back on after landing. Each stage starts from
 * the frame where the one before it stopped, so the steps cannot be reordered. A separate test
 * covers the resting height on a raised plate.
 */
#include "StackingTestKit.h"
#include "board/StackLayerParticles.h"

namespace board_testing {
namespace {

constexpr float NEAR = 1e-5f;

void ExpectAt(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, NEAR);
    EXPECT_NEAR(actual.y, expected.y, NEAR);
    EXPECT_NEAR(actual.z, expected.z, NEAR);
}

// The two values go together at ten units per second: 2 units take 0.2 seconds and 5 units 0.5.
struct FlightCase {
    const char* name;
    float distance;
    double flightSeconds;
};

class StackFlightTest : public StackingTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(StackFlightTest, LayerFliesAtTenUnitsPerSecondThenBouncesDownWithASwell) {
    const FlightCase& flight = GetParam();
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Green}, {1.0f, 0.0f, -2.0f});
    StackLayer& below = *plate.GetStackLayers()[1];
    // Taken while the plate still holds two layers, before the drop adds the third.
    const glm::vec3 flightEnd = FlightEnd(plate);
    const glm::vec3 restingPoint = flightEnd - glm::vec3(0.0f, StackPosition::FLIGHT_RISE, 0.0f);
    // The start differs from the flight's end in z alone, so the flight is as long as the case
    // says and z is enough to show whether it is over.
    StackLayer& layer = LayerAt(ColorType::Blue, flightEnd + glm::vec3(0.0f, 0.0f, flight.distance));
    // Turned on so that the drop has a highlight to switch off.
    layer.ChangeCakeOutlineStatus(true);

    plate.AddToStack(layer);

    EXPECT_EQ(layer.GetStackPosition(), &plate);
    EXPECT_EQ(layer.GetStackOrder(), 3);
    EXPECT_FALSE(layer.stackLayerOutline->activeSelf()) << "the lift highlight goes as the layer is dropped";
    EXPECT_FALSE(below.layerCollider->enabled()) << "the plate's layers cannot be tapped during a flight";
    EXPECT_TRUE(plate.stackPositionCollider->enabled());

    // Stops one frame short of the end; the next frame must put the layer exactly on flightEnd,
    // which pins the duration to a single frame.
    runner.StepFrames(Frames(flight.flightSeconds) - 1);
    EXPECT_GT(layer.transform().position().z, flightEnd.z + NEAR) << "still on its way";
    runner.StepFrame();
    ExpectAt(layer.transform().position(), flightEnd);

    // At the peak of the swell the layer is 1.2 times its size and already sinking, yet the layer
    // below stays untappable until the whole landing is over.
    runner.StepFrames(Frames(StackPosition::LANDING_SWELL_DURATION));
    EXPECT_NEAR(layer.transform().localScale().x, 1.2f, NEAR);
    EXPECT_LT(layer.transform().position().y, flightEnd.y);
    EXPECT_FALSE(below.layerCollider->enabled());

    runner.StepFrames(Frames(StackPosition::LANDING_DURATION - StackPosition::LANDING_SWELL_DURATION));
    ExpectAt(layer.transform().position(), restingPoint);
    ExpectAt(layer.transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(below.layerCollider->enabled());
    EXPECT_TRUE(layer.layerCollider->enabled());
    EXPECT_FALSE(layer.stackLayerParticles->poofParticles->isPlaying());

    runner.StepFrame();
    EXPECT_TRUE(layer.stackLayerParticles->poofParticles->isPlaying())
        << "the puff plays the frame after landing";
}

INSTANTIATE_TEST_SUITE_P(Distances, StackFlightTest,
                         ::testing::Values(FlightCase{"TwoUnits", 2.0f, 0.2},
                                           FlightCase{"FiveUnits", 5.0f, 0.5}),
                         [](const ::testing::TestParamInfo<FlightCase>& param) {
                             return std::string(param.param.name);
                         });

// Counted from the plate, raised to 0.6, the heights would be 0.6 and 0.6 + CAKE_LAYER_HEIGHT
// instead of 0 and CAKE_LAYER_HEIGHT.
TEST_F(StackingTest, RestingHeightCountsFromTheGroundNotFromThePlate) {
    StackPosition& plate = PlateWith({}, {0.0f, 0.6f, 0.0f});
    plate.AddToStack(LayerAt(ColorType::Pink, {3.0f, 2.0f, 0.0f}));
    // Dropped before any frame has run, so the first layer is still in the air and must already
    // count for this one's height.
    plate.AddToStack(LayerAt(ColorType::Brown, {3.0f, 2.0f, 0.0f}));

    runner.Advance(1.0);

    EXPECT_NEAR(plate.GetStackLayers()[0]->transform().position().y, 0.0f, NEAR);
    EXPECT_NEAR(plate.GetStackLayers()[1]->transform().position().y, CAKE_LAYER_HEIGHT, NEAR);
}

}  // namespace
}  // namespace board_testing
