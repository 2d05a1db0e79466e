/*
 * Checks that a drop which brings three neighbouring layers of one colour together turns them into
 * a single candy layer, and that FindFirstThreeConsecutiveNumbers picks the right three. The merge
 * tests build a board with MakeBoard, make one move through Play and compare what is left as
 * colour strings, events and layer ids. The run tests need no board: they hand a bare stack of
 * layers to the search and compare the range it returns.
 */
#include <gtest/gtest.h>

#include "RulesTestKit.h"
#include "rules/StackRules.h"

namespace rules_testing {
namespace {

using C = ColorType;

struct MergeCase {
    // GoogleTest appends this to the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    std::vector<PlateSpec> plates;
    // `order` counts from 1 at the bottom of the source plate, and the layer it names is lifted
    // with everything above it. Order 4 on Red Red Red Green takes the green alone; order 1
    // empties the plate.
    rules::Move move;
    // One string for each plate in the format of Colours, so a plate that gave everything away is
    // expected as "" and not left out.
    std::vector<std::string> after;
};

class MergeRulesTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRulesTest, TheDropLeavesTheBoardAtRest) {
    const MergeCase& c = GetParam();
    // No targets are given, so the expected strings describe the drop and the merge alone.
    const rules::BoardState board = MakeBoard({.plates = c.plates, .targets = {}, .maximumSteps = 10});
    const rules::ApplyResult result = Play(board, c.move);
    EXPECT_EQ(Colours(result.state), c.after);
}

// The lifted group lands in its own order on top of the target plate, and the merge is worked out
// on the joined stack. Blue Red onto Blue Blue makes Blue Blue Blue Red, which ends as Blue* Red.
// A drop merges once at most: Blue onto four blues makes five, the lowest three become one, and
// the Blue* Blue Blue that remains is again three of a colour but stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Drops, MergeRulesTest,
    testing::Values(
        MergeCase{"OneOntoTwoMakesACandyLayer",
                  {{{Lay(C::Blue)}}, {{Lay(C::Blue), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue*"}},
        MergeCase{"TheLayerAboveTheRunMovesDownOntoTheCandyLayer",
                  {{{Lay(C::Blue), Lay(C::Red)}}, {{Lay(C::Blue), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue* Red"}},
        MergeCase{"ARunAboveTheBottomKeepsTheBottom",
                  {{{Lay(C::Blue)}}, {{Lay(C::Red), Lay(C::Blue), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Red Blue*"}},
        MergeCase{"APlateThatDoesNotMergeKeepsItsThree",
                  {{{Lay(C::Blue)}}, {.layers = {Lay(C::Blue), Lay(C::Blue)}, .mergeEnabled = false}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue Blue Blue"}},
        MergeCase{"ACandyLayerMergesWithPlainOnesOfItsColour",
                  {{{Lay(C::Blue)}}, {{Lay(C::Blue).Candy(), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue*"}},
        MergeCase{"KindsDoNotMatterLockedAndBeeLayersMergeToo",
                  {{{Lay(C::Blue)}}, {{Lay(C::Blue).Locked(1), Lay(C::Blue).Bees(2)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue*"}},
        MergeCase{"ARunLeftFromBeforeMergesFirstAtTheNextLanding",
                  {{{Lay(C::Green)}}, {{Lay(C::Red), Lay(C::Red), Lay(C::Red)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Red* Green"}},
        MergeCase{"OneMergeADropEvenWhenTheGroupMakesTwoRuns",
                  {{{Lay(C::Blue), Lay(C::Red), Lay(C::Red), Lay(C::Red)}}, {{Lay(C::Blue), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue* Red Red Red"}},
        MergeCase{"AMergeDoesNotCascadeIntoTheRunItLeaves",
                  {{{Lay(C::Blue)}}, {{Lay(C::Blue), Lay(C::Blue), Lay(C::Blue), Lay(C::Blue)}}},
                  {.plate = 0, .order = 1, .target = 1},
                  {"", "Blue* Blue Blue"}},
        MergeCase{"TheSourcePlateDoesNotMerge",
                  {{{Lay(C::Red), Lay(C::Red), Lay(C::Red), Lay(C::Green)}}, {{Lay(C::Blue)}}},
                  {.plate = 0, .order = 4, .target = 1},
                  {"Red Red Red", "Blue Green"}}),
    [](const testing::TestParamInfo<MergeCase>& param) { return param.param.name; });

// The merge keeps the lowest layer of the run under its old id and removes the two above it. Tests
// and listeners can therefore follow a layer by id across a merge, while its position on the plate
// may change.
TEST(MergeEventsTest, NameTheUpgradedAndTheRemovedLayersAndRenumberThePlate) {
    // Plate 0 is [Blue 0, Green 1], plate 1 [Red 2, Blue 3, Blue 4]: the group makes Red Blue Blue Blue
    // Green.
    const rules::BoardState run =
        MakeBoard({.plates = {{{Lay(C::Blue), Lay(C::Green)}}, {{Lay(C::Red), Lay(C::Blue), Lay(C::Blue)}}},
                   .targets = {}});
    const rules::ApplyResult result = Play(run, {.plate = 0, .order = 1, .target = 1});
    const auto merges = EventsOf<rules::LayersMerged>(result.events);
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].plate, 1);
    // A zero-based index into the joined stack: Red is at 0, so the blues fill 1 to 3.
    EXPECT_EQ(merges[0].start, 1);
    EXPECT_EQ(merges[0].upgradedLayer, 3);
    // Removed ids come bottom up. Layer 4 was already on the plate and layer 0 arrived with the
    // group, so the order is by position, not by number.
    EXPECT_EQ(merges[0].removedLayers, (std::array<std::int32_t, 2>{4, 0}));
    EXPECT_EQ(IdsOn(result.state, 1), (std::vector<std::int32_t>{2, 3, 1}));
    for (std::int32_t i = 0; i < 3; ++i) {
        // stackOrder counts from 1 while the vector counts from 0. Green lands fifth and must read
        // 3 once two layers below it are gone.
        EXPECT_EQ(result.state.plates[1].layers[static_cast<std::size_t>(i)].stackOrder, i + 1);
    }
}

struct RunCase {
    const char* name;
    std::vector<std::int32_t> layerIDs;
    // Both ends are inclusive, so {2, 1, 1, 1} gives 1 to 3. An empty initializer stands for
    // LayerRun's defaults, which a search that finds nothing must return in start and end as well.
    rules::LayerRun expected;
};

class FirstRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(FirstRunTest, FindsTheLowestRunOfThreeByLayerIdOnly) {
    std::vector<rules::Layer> stack;
    // Upgrade and kind vary along the stack: only the identifier decides.
    for (const std::int32_t id : GetParam().layerIDs) {
        const auto place = static_cast<std::int32_t>(stack.size());
        stack.push_back({.id = place,
                         .layerID = id,
                         .upgrade = place % 2 == 0 ? StackLayerUpgrade::Candies : StackLayerUpgrade::Default,
                         .kind = static_cast<StackLayerType>(place % 4)});
    }
    const rules::LayerRun run = rules::FindFirstThreeConsecutiveNumbers(stack);
    EXPECT_EQ(run.found, GetParam().expected.found);
    EXPECT_EQ(run.start, GetParam().expected.start);
    EXPECT_EQ(run.end, GetParam().expected.end);
}

// The three must be neighbours: 1 1 2 1 2 2 holds three of each number and still has no run. Four
// equal layers give only the lowest three, 0 to 2.
INSTANTIATE_TEST_SUITE_P(LayerRuns, FirstRunTest,
                         ::testing::Values(RunCase{"Empty", {}, {}}, RunCase{"TwoEqual", {1, 1}, {}},
                                           RunCase{"ThreeEqual", {1, 1, 1}, {true, 0, 2}},
                                           RunCase{"RunAboveAnother", {2, 1, 1, 1}, {true, 1, 3}},
                                           RunCase{"BrokenRuns", {1, 1, 2, 1, 2, 2}, {}},
                                           RunCase{"LowestOfTwoRuns", {3, 3, 1, 1, 1, 2, 2, 2}, {true, 2, 4}},
                                           RunCase{"FourEqual", {2, 2, 2, 2}, {true, 0, 2}}),
                         [](const ::testing::TestParamInfo<RunCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace rules_testing
