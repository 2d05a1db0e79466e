/*
 * Plays the animations of a single order card on a hand-driven clock: the tilt and swell as layers
 * arrive, the delayed progress bar, and the mark at completion. ShownCard builds the card in a
 * row, switches it on and runs one frame, so each test starts with a visible card. The times come
 * from the constants of Order, with a little slack for the frame steps.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "framework/ScreenKit.h"
#include "mechanics/OrderCardBuilder.h"
#include "support/EngineTest.h"

namespace {

class OrderCardTest : public engine::testing::EngineTest {
  protected:
    Order& ShownCard() {
        engine::GameObject& row = Create("Row");
        engine::RectTransform::Of(row).SetSizeDelta({200.0f, 250.0f});
        Order& order = OrderCardBuilder::Build(kit, row, 0, 0.001f, {.aspect = 2.0f, .step = 0.5f}).order;
        order.gameObject().SetActive(true);
        runner.StepFrame();
        return order;
    }

    // The card's turn about its z axis in degrees, between -180 and 180.
    static float Tilt(const Order& card) {
        const float z = card.transform().localEulerAngles().z;
        // Euler angles may come back as 0 to 360, so a tilt of -3 can read as 357; taking off 360
        // makes it -3 again.
        return z > 180.0f ? z - 360.0f : z;
    }

    ScreenKit kit{engine};
};

TEST_F(OrderCardTest, ArrivingLayersTiltTheCardBackAndForthAndTheLastStraightensIt) {
    Order& card = ShownCard();
    struct Arrival {
        std::int32_t layerNumber;
        bool last;
        float tilt;
    };
    // Layer numbers count down to 0. Odd ones tilt by 3 degrees, even ones by -3, and the last
    // arrival returns the card to 0 whatever its number.
    for (const Arrival& arrival :
         std::vector<Arrival>{{3, false, 3.0f}, {2, false, -3.0f}, {1, false, 3.0f}, {0, true, 0.0f}}) {
        card.AnimateLayerArrival(arrival.layerNumber, arrival.last);
        // One step and a frame reach the full tilt while the card is still swollen. The second
        // advance below lets it shrink back, so the next arrival starts from a scale of 1.
        runner.Advance(Order::ARRIVAL_STEP + engine::HeadlessRunner::FRAME_SECONDS);
        EXPECT_NEAR(Tilt(card), arrival.tilt, 1e-3f) << "layer " << arrival.layerNumber;
        EXPECT_GT(card.transform().localScale().x, 1.0f) << "the swell, layer " << arrival.layerNumber;
        EXPECT_TRUE(card.layerArriveParticles->isPlaying()) << "layer " << arrival.layerNumber;
        runner.Advance(Order::ARRIVAL_STEP + 2.0 * engine::HeadlessRunner::FRAME_SECONDS);
        EXPECT_EQ(card.transform().localScale(), glm::vec3(1.0f)) << "settled, layer " << arrival.layerNumber;
    }
}

TEST_F(OrderCardTest, TheBarWaitsHalfARealSecondWhateverTheGameClockDoes) {
    Order& card = ShownCard();
    // At a quarter of normal speed, a wait on the game clock would take two real seconds, and the
    // bar would still be hidden at the second check.
    engine.time().SetTimeScale(0.25);
    card.FillSlider();
    runner.Advance(Order::FILL_DELAY - 0.02);
    EXPECT_FALSE(card.orderSlider->gameObject().activeInHierarchy());
    runner.Advance(0.04);
    EXPECT_TRUE(card.orderSlider->gameObject().activeInHierarchy());
    // The mark must not show yet, as the bar has only just appeared.
    EXPECT_FALSE(card.orderComplete->transform().localScale().x > 0.0f);
}

TEST_F(OrderCardTest, TheCompletionAnimationSpringsTheMarkInAndKeepsIt) {
    Order& card = ShownCard();
    card.FillSlider();
    runner.Advance(Order::FILL_DELAY + Order::FILL_DURATION + 0.05);
    ASSERT_TRUE(card.orderAnimator->IsInState(Order::ORDER_COMPLETE_STATE));
    // Leaves time for the spring to come to rest, then checks that the mark stays at full size and
    // the bar stays full.
    runner.Advance(1.0);
    EXPECT_EQ(card.orderComplete->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(card.orderSlider->value(), 1.0f);
}

}  // namespace
