/*
 * Checks how free slots for finished stacks are handed out and how layers move into a slot. The
 * fixture builds a wrapper with three slots, which both tests use. One test marks slots as taken
 * and asks for the next free one, while the other adds two layers to one slot and follows them
 * through rise, swell and settling.
 */
#include <glm/geometric.hpp>

#include "board/BoardTestKit.h"
#include "board/GameplaySettings.h"
#include "mechanics/FinishedStackArt.h"
#include "mechanics/FinishedStackWrapper.h"

namespace board_testing {
namespace {

class FinishedStackTest : public BoardTest {
  protected:
    FinishedStackTest() {
        Create("Gameplay Settings").AddComponent<GameplaySettings>();
        wrapper = &FinishedStackArt::Create(engine, nullptr, 3);
    }

    FinishedStackPosition& Slot(std::size_t index) { return *wrapper->finishedStackPositions.at(index); }

    FinishedStackWrapper* wrapper = nullptr;
};

TEST_F(FinishedStackTest, TheFirstFreeSlotIsHandedOutAndNoneWhenAllAreTaken) {
    ASSERT_EQ(wrapper->finishedStackPositions.size(), 3u);
    EXPECT_EQ(FinishedStackWrapper::instance(), wrapper);
    EXPECT_EQ(wrapper->GetAvailableStack(), &Slot(0));
    // Asking for a slot does not reserve it; it stays on offer until its status is changed.
    Slot(0).ChangeStackAvailableStatus(false);
    EXPECT_EQ(wrapper->GetAvailableStack(), &Slot(1));
    Slot(1).ChangeStackAvailableStatus(false);
    Slot(2).ChangeStackAvailableStatus(false);
    EXPECT_EQ(wrapper->GetAvailableStack(), nullptr);
}

TEST_F(FinishedStackTest, ALayerRisesIntoItsSlotDropsWithABounceAndSettlesSmall) {
    FinishedStackPosition& slot = Slot(0);
    EXPECT_FLOAT_EQ(slot.stackOffset, CAKE_LAYER_HEIGHT * 0.5f);
    StackLayer& first = Layer(ColorType::Red);
    StackLayer& second = Layer(ColorType::Blue);
    // Starts well away from the slot, so the check after adding shows that the change of parent
    // keeps the world position.
    second.transform().SetPosition({4.0f, 0.0f, 2.0f});
    slot.AddToStack(first);
    slot.AddToStack(second);
    slot.AddToStack(second);
    ASSERT_EQ(slot.stackLayers.size(), 2u) << "a layer already in the slot is not added again";
    EXPECT_EQ(second.transform().parent(), &slot.transform());
    EXPECT_LT(glm::distance(second.transform().position(), glm::vec3(4.0f, 0.0f, 2.0f)), 1e-5f)
        << "it keeps its place at first";

    // A layer rests at the base height plus one offset for each layer below it, so the first has
    // none and the second has one. The repeated add must not raise this to two.
    const float secondHeight = slot.stackOffset + FinishedStackPosition::BASE_HEIGHT;
    runner.Advance(FinishedStackPosition::RISE_SECONDS);
    EXPECT_EQ(second.transform().localPosition(),
              glm::vec3(0.0f, secondHeight + FinishedStackPosition::RISE_HEIGHT, 0.0f));
    runner.Advance(FinishedStackPosition::SWELL_SECONDS);
    // The tolerance is wide because a frame need not fall exactly on the peak of the swell.
    EXPECT_NEAR(second.transform().localScale().x, 1.0f + FinishedStackPosition::LANDING_SWELL, 0.02f);
    runner.Advance(FinishedStackPosition::SETTLE_SECONDS);
    // Compared exactly, because the animation has to end on its target values and not just near
    // them.
    EXPECT_EQ(second.transform().localPosition(), glm::vec3(0.0f, secondHeight, 0.0f));
    EXPECT_EQ(second.transform().localScale(), glm::vec3(FinishedStackPosition::SETTLED_SCALE));
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(0.0f, FinishedStackPosition::BASE_HEIGHT, 0.0f));
}

}  // namespace
}  // namespace board_testing
