/*
 * Checks how a plate's layer list is read, cut and renumbered. The list and the order stored in
 * each layer are separate state: removing layers changes the list, and the stored orders catch up
 * when UpdateStack runs. No time is advanced, so every effect here is immediate.
 */
#include <vector>

#include "StackingTestKit.h"

namespace board_testing {
namespace {

using Layers = std::vector<engine::Ref<StackLayer>>;

class StackPositionListTest : public StackingTest {
  protected:
    // Takes the half-open range from up to but not including to, so equal bounds give an empty
    // list.
    Layers Slice(const StackPosition& plate, std::size_t from, std::size_t to) const {
        return {plate.GetStackLayers().begin() + static_cast<std::ptrdiff_t>(from),
                plate.GetStackLayers().begin() + static_cast<std::ptrdiff_t>(to)};
    }
};

TEST_F(StackPositionListTest, LayersAboveAreANewListFromTheIndexToTheTop) {
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::White});
    // Indexes outside the stack are clamped: 9 gives an empty list, like 4, and -1 gives all four
    // layers, like 0.
    const struct {
        std::int32_t index;
        std::size_t from;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {9, 4}, {-1, 0}};

    for (const auto& c : cases) {
        EXPECT_EQ(plate.GetLayersAbove(c.index), Slice(plate, c.from, 4)) << "from index " << c.index;
    }
    Layers above = plate.GetLayersAbove(2);
    above.clear();
    EXPECT_EQ(plate.GetStackLayerAmount(), 4) << "the list is a copy";
}

TEST_F(StackPositionListTest, RemovingLayersAboveKeepsTheOnesBelowAndTheirOrders) {
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::White});
    const Layers below = Slice(plate, 0, 2);
    const engine::Ref<StackLayer> top = plate.GetStackLayers()[3];

    // The index is the first one removed, so 2 keeps the layers at 0 and 1.
    plate.RemoveLayersAbove(2);

    EXPECT_EQ(plate.GetStackLayers(), below);
    EXPECT_EQ(below[1]->GetStackOrder(), 2);
    ASSERT_TRUE(top) << "the layers themselves are not touched";
    EXPECT_EQ(top->GetStackPosition(), &plate);
}

TEST_F(StackPositionListTest, RemovalDoesNotRenumberButUpdateStackDoes) {
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Blue, ColorType::Green});
    StackLayer& bottom = *plate.GetStackLayers()[0];
    StackLayer& top = *plate.GetStackLayers()[2];

    // Green is now second in the list but still holds order 3, so an order cannot be used as a
    // list position until UpdateStack has run.
    bottom.RemoveParentStack();

    EXPECT_EQ(plate.GetStackLayerAmount(), 2);
    EXPECT_EQ(top.GetStackOrder(), 3);
    EXPECT_EQ(bottom.GetStackPosition(), &plate) << "a removed layer still names its last plate";
    plate.UpdateStack();
    EXPECT_EQ(top.GetStackOrder(), 2);
}

}  // namespace
}  // namespace board_testing
