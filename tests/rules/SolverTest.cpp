#include <gtest/gtest.h>

#include "RulesTestKit.h"
#include "rules/Solver.h"

namespace rules_testing {
namespace {

using C = ColorType;

const LayerSpec R = Lay(C::Red);
const LayerSpec B = Lay(C::Blue);
const LayerSpec G = Lay(C::Green);
const LayerSpec Y = Lay(C::Yellow);

// Plays the solution through Apply and checks it wins on its last move and not before.
void ExpectWinningLine(const rules::BoardState& start, const rules::SolveResult& result) {
    rules::BoardState state = start;
    for (std::size_t i = 0; i < result.moves.size(); ++i) {
        ASSERT_FALSE(state.won) << "won before move " << i;
        state = Play(state, result.moves[i]).state;
    }
    EXPECT_TRUE(state.won);
}

struct SolveCase {
    std::string name;
    LevelSpec level;
    std::size_t moves;
};

class SolverTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolverTest, FindsTheFewestMovesThatWin) {
    const SolveCase& c = GetParam();
    const rules::BoardState start = MakeBoard(c.level);
    const rules::SolveResult result = rules::Solve(start);
    ASSERT_TRUE(result.solvable);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.moves.size(), c.moves);
    ExpectWinningLine(start, result);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolverTest,
    testing::Values(
        // One drop builds the cake.
        SolveCase{"OneDrop", {.plates = {{{B}}, {{R}}}, .targets = {{{R, B}}}}, 1},
        // Green at the bottom, then red, then blue: red leaves blue first, then blue follows. Lifting blue
        // would carry red along.
        SolveCase{"TwoDropsInTurn", {.plates = {{{G}}, {{B, R}}, {}}, .targets = {{{B, R, G}}}}, 2},
        // The merge makes the candy layer, but only the next move's check finds it.
        SolveCase{"ACakeOnlyAMergeMakesTakesOneMoreMove",
                  {.plates = {{{R}}, {{R, R}}, {{G}}, {}}, .targets = {{{R.Candy()}}}},
                  2},
        // Two plain reds already make a cake: the first move's check must not find both.
        SolveCase{"TheWinMustNotPassTheGoal", {.plates = {{{R}}, {{R}}, {{G}}, {}}, .targets = {{{R}}}}, 1},
        // Red and blue are one lock group: blue comes away alone only once the key's cake has opened both.
        SolveCase{"TheKeysCakeFirst",
                  {.plates = {{{Y.Key(3)}}, {{G}}, {{R.Locked(3), B.Locked(3)}}, {}},
                   .targets = {{{Y, G}}, {{B}}},
                   .stackWinAmount = 2},
                  2},
        SolveCase{"OrderedTargetsInTurn",
                  {.plates = {{{B}}, {{R}}, {{G}}, {{Y}}},
                   .targets = {{.layers = {R, B}, .targetID = 1}, {.layers = {Y, G}, .targetID = 0}},
                   .stackWinAmount = 2,
                   .levelType = LevelType::Ordered},
                  2}),
    [](const testing::TestParamInfo<SolveCase>& param) { return param.param.name; });

TEST(SolverLimitsTest, NoWinWithinTheBudgetIsAFinishedSearchWithNoMoves) {
    LevelSpec layout{.plates = {{{G}}, {{B, R}}, {}}, .targets = {{{B, R, G}}}, .maximumSteps = 1};
    const rules::SolveResult tight = rules::Solve(MakeBoard(layout));
    EXPECT_FALSE(tight.solvable);
    EXPECT_TRUE(tight.complete);
    EXPECT_TRUE(tight.moves.empty());

    // Two single-layer cakes and a goal of one: every move either finishes both or none.
    layout = {.plates = {{{R}}, {{R}}}, .targets = {{{R}}}, .maximumSteps = 20};
    const rules::SolveResult never = rules::Solve(MakeBoard(layout));
    EXPECT_FALSE(never.solvable);
    EXPECT_TRUE(never.complete);
}

TEST(SolverLimitsTest, MaxStatesStopsTheSearchUndecided) {
    const LevelSpec layout{.plates = {{{G, Y, B}}, {{B, R, Y}}, {{R, G}}, {}, {}},
                           .targets = {{{R, B, G, Y, Y}}},
                           .maximumSteps = 30};
    const rules::SolveResult result = rules::Solve(MakeBoard(layout), {.maxStates = 50});
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.solvable);
    EXPECT_EQ(result.statesExplored, 50u);
}

TEST(SolverLimitsTest, AWonBoardNeedsNoMoveAndALostOneHasNone) {
    rules::BoardState board = MakeBoard({.plates = {{{R}}, {{B}}}, .targets = {{{B, R}}}});
    board.won = true;
    EXPECT_TRUE(rules::Solve(board).solvable);
    board.won = false;
    board.currentSteps = board.level->maximumSteps;
    board.lost = true;
    const rules::SolveResult lost = rules::Solve(board);
    EXPECT_FALSE(lost.solvable);
    EXPECT_TRUE(lost.complete);
}

TEST(SolverLimitsTest, SolvesFromABoardPartWayThrough) {
    const rules::BoardState start = MakeBoard({.plates = {{{G}}, {{B, R}}, {}}, .targets = {{{B, R, G}}}});
    const rules::BoardState later = Play(start, {.plate = 1, .order = 2, .target = 2}).state;
    const rules::SolveResult result = rules::Solve(later);
    EXPECT_EQ(result.moves.size(), 2u);
    ExpectWinningLine(later, result);
}

// The board a merge leaves has lost two of its reds: the search from it must not take the layers that are
// gone for the one still there.
TEST(SolverLimitsTest, SolvesFromABoardAMergeLeft) {
    const rules::BoardState start =
        MakeBoard({.plates = {{{R, R}}, {{B, R}}, {{G}}}, .targets = {{{R.Candy(), G}}}, .maximumSteps = 5});
    const rules::BoardState merged = Play(start, {.plate = 0, .order = 1, .target = 1}).state;
    ASSERT_EQ(merged.plates[1].layers.size(), 2u);
    const rules::SolveResult result = rules::Solve(merged);
    ASSERT_TRUE(result.solvable);
    EXPECT_EQ(result.moves.size(), 1u);
    ExpectWinningLine(merged, result);
}

}  // namespace
}  // namespace rules_testing
