/*
 * Checks what happens when a plate holds more than eight layers: the bottom eight are blocked, the
 * tower starts to sway and an overload sign goes after a while. SetUp drops the ninth layer, so
 * each test begins with the timers already running from that drop. Removing layers does not free
 * the rest at once; a delayed check does, whereas a new drop judges the stack immediately.
 */
#include <vector>

#include "StackingTestKit.h"
#include "board/WaveMotion.h"

namespace board_testing {
namespace {

class StackOverflowTest : public StackingTest {
  protected:
    // A plate of eight layers, with its overload sign shown, and a ninth layer dropped on it.
    void SetUp() override {
        // The colours alternate so that no three equal layers meet. A run of three would merge and
        // bring the stack back under the limit.
        plate = &PlateWith({ColorType::Red, ColorType::Blue, ColorType::Red, ColorType::Blue, ColorType::Red,
                            ColorType::Blue, ColorType::Red, ColorType::Blue});
        sign = &Create("LockedCanvas", &plate->gameObject());
        plate->lockedCanvas = sign;
        ninth = &LayerAt(ColorType::Green, FlightEnd(*plate) + glm::vec3(1.0f, 0.0f, 0.0f));
        plate->AddToStack(*ninth);
    }

    // Needs at least eight layers on the plate, since it indexes without checking. The pointers
    // are taken at the time of the call, so a list fetched before a removal can differ from one
    // fetched after.
    std::vector<StackLayer*> BottomEight() const {
        std::vector<StackLayer*> layers;
        for (int i = 0; i < StackPosition::MAX_COMFORTABLE_LAYERS; ++i) {
            layers.push_back(plate->GetStackLayers()[static_cast<std::size_t>(i)].get());
        }
        return layers;
    }

    StackPosition* plate = nullptr;
    engine::GameObject* sign = nullptr;
    StackLayer* ninth = nullptr;
};

TEST_F(StackOverflowTest, NinthLayerBlocksTheBottomEightThenTheWobbleStartsAndTheSignGoes) {
    for (StackLayer* layer : BottomEight()) {
        EXPECT_FALSE(layer->CanBePicked());
        EXPECT_TRUE(layer->lockedObject->activeInHierarchy()) << "its can't-move sign shows";
    }
    EXPECT_TRUE(ninth->CanBePicked());
    EXPECT_FALSE(ninth->lockedObjectWrapper->activeSelf());

    // Stops two frames short of the delay and then crosses it, which pins the start of the sway
    // without depending on the exact frame.
    runner.Advance(StackPosition::WOBBLE_DELAY - 2 * FRAME);
    EXPECT_FALSE(plate->waveMotion->isWiggle);
    runner.Advance(2 * FRAME);
    EXPECT_TRUE(plate->waveMotion->isWiggle);
    EXPECT_EQ(plate->waveMotion->towerBlocks, &plate->GetStackLayers()) << "it sways the plate's own list";
    EXPECT_TRUE(sign->activeSelf());

    // The earlier advances add up to WOBBLE_DELAY, so this one brings the total since the drop to
    // WOBBLING_SIGN_SECONDS.
    runner.Advance(StackPosition::WOBBLING_SIGN_SECONDS - StackPosition::WOBBLE_DELAY);
    EXPECT_FALSE(sign->activeSelf());
    for (StackLayer* layer : BottomEight()) {
        EXPECT_FALSE(layer->CanBePicked()) << "still blocked after the signs went";
        EXPECT_TRUE(layer->lockedObjectWrapper->activeSelf());
    }
}

TEST_F(StackOverflowTest, TakingTheNinthOffFreesTheOthersAndTheyGlideBackStraight) {
    // Long enough for the sway to have begun, which the assertion below confirms; otherwise there
    // would be nothing to settle.
    runner.Advance(1.5);
    const glm::vec3 base = plate->transform().position();
    ASSERT_TRUE(plate->waveMotion->isWiggle);

    ninth->RemoveParentStack();
    runner.Advance(StackPosition::CHECK_STACK_DELAY - 2 * FRAME);
    EXPECT_FALSE(plate->GetStackLayers()[0]->CanBePicked());
    runner.Advance(2 * FRAME);

    EXPECT_FALSE(plate->waveMotion->isWiggle);
    for (StackLayer* layer : BottomEight()) {
        EXPECT_TRUE(layer->CanBePicked());
        EXPECT_FALSE(layer->lockedObjectWrapper->activeSelf());
    }
    // Stopping the sway does not snap the layers into place. They glide back over SETTLE_DURATION,
    // so positions are compared after it has passed.
    runner.Advance(WaveMotion::SETTLE_DURATION + 2 * FRAME);
    const std::vector<StackLayer*> layers = BottomEight();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const glm::vec3 position = layers[i]->transform().position();
        EXPECT_NEAR(position.x, base.x, 1e-5f) << "layer " << i;
        EXPECT_NEAR(position.y, CAKE_LAYER_HEIGHT * static_cast<float>(i), 1e-5f) << "layer " << i;
        EXPECT_NEAR(position.z, base.z, 1e-5f) << "layer " << i;
    }
}

TEST_F(StackOverflowTest, DropThatLeavesEightOrFewerMakesEveryLayerPickable) {
    runner.Advance(1.0);
    ninth->RemoveParentStack();
    StackLayer& eighth = *plate->GetStackLayers()[7];
    eighth.RemoveParentStack();
    // Seven layers are left, but half the delay is not enough for the check to run, so they are
    // still blocked. The drop below makes eight, and with no time advanced the freeing can come
    // from AddToStack alone.
    runner.Advance(StackPosition::CHECK_STACK_DELAY / 2);
    ASSERT_FALSE(plate->GetStackLayers()[0]->CanBePicked());

    plate->AddToStack(*ninth);

    for (const auto& layer : plate->GetStackLayers()) {
        EXPECT_TRUE(layer->CanBePicked());
    }
}

}  // namespace
}  // namespace board_testing
