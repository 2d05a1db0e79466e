#include <vector>

#include "StackingTestKit.h"

namespace board_testing {
namespace {

using Layers = std::vector<engine::Ref<StackLayer>>;

class StackPositionListTest : public StackingTest {
  protected:
    Layers Slice(const StackPosition& plate, std::size_t from, std::size_t to) const {
        return {plate.GetStackLayers().begin() + static_cast<std::ptrdiff_t>(from),
                plate.GetStackLayers().begin() + static_cast<std::ptrdiff_t>(to)};
    }
};

TEST_F(StackPositionListTest, LayersAboveAreANewListFromTheIndexToTheTop) {
    StackPosition& plate = PlateWith({ColorType::Red, ColorType::Blue, ColorType::Green, ColorType::White});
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

    bottom.RemoveParentStack();

    EXPECT_EQ(plate.GetStackLayerAmount(), 2);
    EXPECT_EQ(top.GetStackOrder(), 3);
    EXPECT_EQ(bottom.GetStackPosition(), &plate) << "a removed layer still names its last plate";
    plate.UpdateStack();
    EXPECT_EQ(top.GetStackOrder(), 2);
}

struct RunCase {
    const char* name;
    std::vector<ColorType> colors;
    StackPosition::LayerRun expected;
};

class ConsecutiveRunTest : public StackingTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ConsecutiveRunTest, FindsTheLowestRunOfThreeEqualIdentifiers) {
    const RunCase& c = GetParam();
    Layers layers;
    for (const ColorType color : c.colors) {
        layers.emplace_back(Layer(color));
    }

    const StackPosition::LayerRun run = StackPosition::FindFirstThreeConsecutiveNumbers(layers);

    EXPECT_EQ(run.found, c.expected.found);
    EXPECT_EQ(run.start, c.expected.start);
    EXPECT_EQ(run.end, c.expected.end);
}

constexpr auto R = ColorType::Red;
constexpr auto B = ColorType::Blue;
constexpr auto G = ColorType::Green;

INSTANTIATE_TEST_SUITE_P(LayerRuns, ConsecutiveRunTest,
                         ::testing::Values(RunCase{"Empty", {}, {}}, RunCase{"TwoEqual", {B, B}, {}},
                                           RunCase{"ThreeEqual", {B, B, B}, {true, 0, 2}},
                                           RunCase{"RunAboveAnother", {R, B, B, B}, {true, 1, 3}},
                                           RunCase{"BrokenRuns", {B, B, R, B, R, R}, {}},
                                           RunCase{"LowestOfTwoRuns", {G, G, B, B, B, R, R, R}, {true, 2, 4}},
                                           RunCase{"FourEqual", {R, R, R, R}, {true, 0, 2}}),
                         [](const ::testing::TestParamInfo<RunCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(StackPositionListTest, OnlyIdentifiersDecideARun) {
    StackLayer& candy = Layer(ColorType::Pink);
    candy.stackLayerUpgrade = StackLayerUpgrade::Candies;
    StackLayer& locked = Layer(ColorType::Pink, StackLayerType::Locked);
    StackLayer& bees = Layer(ColorType::Pink, StackLayerType::Bees);

    const StackPosition::LayerRun run =
        StackPosition::FindFirstThreeConsecutiveNumbers({candy, locked, bees});

    EXPECT_TRUE(run.found);
}

}  // namespace
}  // namespace board_testing
