/*
 * Checks which layers a tap lifts, why a lift or move is refused, and how stack orders and
 * over-full plates change as layers come and go. Lift answers for one plate and order without
 * making a move, while Play makes the move and returns the new state and its events, so tests
 * often play first and then probe the result with Lift. Orders count from 1 at the bottom and
 * follow the layer's present place, whereas ids start at 0 and stay with the layer.
 */
#include <gtest/gtest.h>

#include "RulesTestKit.h"

namespace rules_testing {
namespace {

using C = ColorType;
using rules::Refusal;

// One tap on plate 0 and its expected answer. The defaults describe a lift that succeeds and moves
// as a group, so a case only spells out what differs.
struct LiftCase {
    std::string name;
    std::vector<LayerSpec> plate;
    // Place of the tapped layer, counted from 1 at the bottom; order 3 on a fresh plate is
    // therefore id 2.
    std::int32_t order = 1;
    // The ids lifted (the plate's layers are 0, 1, 2 bottom up), or the refusal.
    std::vector<std::int32_t> lifted;
    Refusal refusal = Refusal::None;
    // Compared only when the lift succeeds. A locked layer lifted alone still expects false.
    bool single = false;
};

class LiftRulesTest : public testing::TestWithParam<LiftCase> {};

TEST_P(LiftRulesTest, ATapLiftsTheLayerWithWhatItCarriesAndItsLockGroupBelowIt) {
    const LiftCase& c = GetParam();
    const rules::BoardState board = MakeBoard({.plates = {{c.plate}, {}}, .targets = {}});
    const rules::LiftGroup group = rules::Lift(board, 0, c.order);
    EXPECT_EQ(group.refusal, c.refusal);
    // Also holds for refusals, where the expected list is empty: a refused lift must name no
    // layers.
    EXPECT_EQ(group.layers, c.lifted);
    if (group.Lifted()) {
        EXPECT_EQ(group.single, c.single);
    }
}

const LayerSpec A = Lay(C::Red);
const LayerSpec B = Lay(C::Green);
// Copies of L on one plate form a lock group, so tapping one also lifts the members below it.
const LayerSpec L = Lay(C::Blue).Locked(1);

// The lambda at the end turns each case name into part of the test name, so names must be unique
// and free of spaces. For the chain rule take {L, A, L} with order 3: the tap lifts id 2 and its
// group member id 0, and leaves id 1 between them behind.
INSTANTIATE_TEST_SUITE_P(
    Taps, LiftRulesTest,
    testing::Values(LiftCase{"TheTopLayerAlone", {A, B, A}, 3, {2}, Refusal::None, true},
                    LiftCase{"AMiddleLayerWithTheOneAboveIt", {A, B, A}, 2, {1, 2}},
                    LiftCase{"TheBottomLayerWithTheWholeStack", {A, B, A}, 1, {0, 1, 2}},
                    LiftCase{"ALockedLayerWithItsGroupBelowAndWhatItCarries", {L, L, A}, 2, {0, 1, 2}},
                    LiftCase{"ALockedTopLayerWithItsGroupBelow", {A, L, L}, 3, {1, 2}},
                    LiftCase{"TheLowestOfALockGroupBringsNoneBelowIt", {A, L, L}, 2, {1, 2}},
                    LiftCase{"ALockedTopLayerWithNoGroupStillMovesAsAGroup", {A, B, L}, 3, {2}},
                    LiftCase{"TwoSetsOfLockedLayersOnOnePlateAreOneGroup", {L, A, L}, 3, {0, 2}},
                    LiftCase{"ADoubleLockChainsOnlyDoubleLocks",
                             {Lay(C::Blue).DoubleLocked(1, 2), L, Lay(C::Blue).DoubleLocked(1, 2)},
                             3,
                             {0, 2}},
                    LiftCase{"BeesCannotBeLifted", {A, Lay(C::Red).Bees(1)}, 2, {}, Refusal::CoveredByBees},
                    LiftCase{"ALayerUnderBeesLiftsThemAlong", {A, Lay(C::Red).Bees(1)}, 1, {0, 1}},
                    LiftCase{"NoLayerOfThatOrder", {A, B}, 3, {}, Refusal::NoSuchLayer}),
    [](const testing::TestParamInfo<LiftCase>& param) { return param.param.name; });

TEST(LiftRefusalTest, NamesTheReason) {
    rules::BoardState board = MakeBoard({.plates = {{{A, B}}, {}}, .targets = {}});
    EXPECT_EQ(rules::Lift(board, 5, 1).refusal, Refusal::NoSuchPlate);
    EXPECT_EQ(rules::Apply(board, {.plate = 0, .order = 2, .target = 0}).refusal, Refusal::SamePlate);
    EXPECT_EQ(rules::Apply(board, {.plate = 0, .order = 2, .target = 9}).refusal, Refusal::NoSuchPlate);
    // Finished is set by hand to reach this refusal without playing a cake to its end.
    board.plates[0].layers[1].finished = true;
    EXPECT_EQ(rules::Lift(board, 0, 2).refusal, Refusal::FinishedLayer);
    // Set last, because a lost level answers with LevelOver and could hide the reasons tested
    // above.
    board.lost = true;
    EXPECT_EQ(rules::Lift(board, 0, 1).refusal, Refusal::LevelOver);
    EXPECT_TRUE(rules::LegalMoves(board).empty());
}

TEST(LockGroupTest, AnOpenedMemberIsStillChainedButOneCarriedAwayIsNot) {
    rules::BoardState board = MakeBoard({.plates = {{{L, L, L}}, {}}, .targets = {}});
    // Opens the lowest member by hand. A tap on the locked top layer still brings it along, so
    // membership does not depend on the member's present kind.
    board.plates[0].layers[0].kind = StackLayerType::Default;
    EXPECT_EQ(rules::Lift(board, 0, 3).layers, (std::vector<std::int32_t>{0, 1, 2}))
        << "opened, still chained";

    // The freed top member carried to plate 1 rests there at order 1, below L1's order, on another plate.
    board.plates[0].layers[2].kind = StackLayerType::Default;
    // Now open itself, the tapped layer pulls nothing from below and travels alone, leaving ids 0
    // and 1 on plate 0.
    board = Play(board, {.plate = 0, .order = 3, .target = 1}).state;
    EXPECT_EQ(rules::Lift(board, 0, 2).layers, (std::vector<std::int32_t>{0, 1}));
}

// A group lifted from under a layer it does not carry leaves that layer lower in the stack, and its order
// follows: a tap on it finds it by its new place.
TEST(StackOrderTest, ALiftFromBelowRenumbersTheLayersLeftBehind) {
    // The tap on the upper L takes ids 0 and 3 from around A and B. Those two drop from orders 2
    // and 3 to 1 and 2, so order 3 no longer finds a layer.
    const rules::BoardState board = MakeBoard({.plates = {{{L, A, B, L}}, {}}, .targets = {}});
    const rules::ApplyResult result = Play(board, {.plate = 0, .order = 4, .target = 1});
    ASSERT_EQ(IdsOn(result.state, 0), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(result.state.plates[0].layers[0].stackOrder, 1);
    EXPECT_EQ(result.state.plates[0].layers[1].stackOrder, 2);
    EXPECT_EQ(rules::Lift(result.state, 0, 1).layers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(rules::Lift(result.state, 0, 3).refusal, Refusal::NoSuchLayer);
    const auto dropped = EventsOf<rules::LayersDropped>(result.events);
    ASSERT_EQ(dropped.size(), 1u);
    // These are the orders on the receiving plate: it was empty, so the two arrivals get 1 and 2
    // rather than their old 1 and 4.
    EXPECT_EQ(dropped[0].orders, (std::vector<std::int32_t>{1, 2}));
}

TEST(LegalMovesTest, EveryLiftableOrderTimesEveryOtherPlate) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{A, Lay(C::Blue).Bees(1)}}, {{B}}, {}}, .targets = {}});
    // Each entry is plate, order, target. Order 2 on plate 0 is missing because bees cover it, and
    // the empty plate 2 appears only as a target. The vectors are compared in sequence, so the
    // order of the moves counts too.
    const std::vector<rules::Move> expected{{0, 1, 1}, {0, 1, 2}, {1, 1, 0}, {1, 1, 2}};
    EXPECT_EQ(rules::LegalMoves(board), expected);
}

// Alternates red and green so that the stack itself has no run of one colour to merge, which would
// change the layer count the tests rely on.
std::vector<LayerSpec> Stack(std::size_t count) {
    std::vector<LayerSpec> layers;
    for (std::size_t i = 0; i < count; ++i) {
        layers.push_back(Lay(i % 2 == 0 ? C::Red : C::Green));
    }
    return layers;
}

// The blue layer arrives as id 8 at order 9. It is the only one that can be lifted, and moving it
// away brings the plate back to eight layers and opens the rest.
TEST(OverfullPlateTest, TheNinthLayerBlocksTheBottomEightUntilItLeaves) {
    const rules::BoardState board = MakeBoard({.plates = {{Stack(8)}, {{Lay(C::Blue)}}, {}}, .targets = {}});
    const rules::ApplyResult ninth = Play(board, {.plate = 1, .order = 1, .target = 0});
    const auto blocked = EventsOf<rules::PlateBlocked>(ninth.events);
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_EQ(blocked[0].layers, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (std::int32_t order = 1; order <= 8; ++order) {
        EXPECT_EQ(rules::Lift(ninth.state, 0, order).refusal, Refusal::BlockedByOverfullPlate) << order;
    }
    EXPECT_EQ(rules::Lift(ninth.state, 0, 9).layers, (std::vector<std::int32_t>{8}));

    const rules::ApplyResult back = Play(ninth.state, {.plate = 0, .order = 9, .target = 2});
    EXPECT_EQ(EventsOf<rules::PlateUnblocked>(back.events).size(), 1u);
    EXPECT_TRUE(rules::Lift(back.state, 0, 1).Lifted());
}

TEST(OverfullPlateTest, APlateStillOverfullAfterALiftStaysBlocked) {
    const rules::BoardState board =
        MakeBoard({.plates = {{Stack(8)}, {{Lay(C::Blue), Lay(C::Blue)}}, {}}, .targets = {}});
    // Both blues move together, making ten layers. Taking one off leaves nine, still above eight,
    // so no unblocking event may come.
    const rules::BoardState ten = Play(board, {.plate = 1, .order = 1, .target = 0}).state;
    const rules::ApplyResult nine = Play(ten, {.plate = 0, .order = 10, .target = 2});
    EXPECT_TRUE(EventsOf<rules::PlateUnblocked>(nine.events).empty());
    EXPECT_EQ(rules::Lift(nine.state, 0, 8).refusal, Refusal::BlockedByOverfullPlate);
}

TEST(OverfullPlateTest, AMergeThatBringsThePlateBackToEightUnblocksIt) {
    // Six alternating layers and two blues fill the plate to eight. The third blue makes nine and
    // blocks it, then the three blues merge into one layer, leaving seven, so the block is lifted
    // within the same move.
    std::vector<LayerSpec> layers = Stack(6);
    layers.push_back(Lay(C::Blue));
    layers.push_back(Lay(C::Blue));
    const rules::BoardState board = MakeBoard({.plates = {{layers}, {{Lay(C::Blue)}}}, .targets = {}});
    const rules::ApplyResult result = Play(board, {.plate = 1, .order = 1, .target = 0});
    EXPECT_EQ(EventNames(result.events), "lifted dropped blocked step merged unblocked");
    EXPECT_TRUE(rules::Lift(result.state, 0, 1).Lifted());
}

}  // namespace
}  // namespace rules_testing
