#include <random>
#include <string>
#include <vector>

#include "LevelGenerator.h"
#include "PlayedLevelKit.h"
#include "board/Level.h"
#include "board/LiveBoardState.h"
#include "rules/MoveRules.h"
#include "rules/Solver.h"
#include "tools/MoveText.h"
#include "tools/SolutionScript.h"

namespace tools_testing {
namespace {

// Generated levels hold locks, double locks, keys, bees, candy targets and ordered cakes between them.
constexpr std::uint32_t LIVE_LEVELS = 24;
constexpr int LIVE_MOVES = 6;
constexpr std::uint64_t PLAN_STATES = 200'000;

class LiveBoardStateTest : public PlayedLevelTest, public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    // The board as the level reads it for the rules core: what the hint and the browser test's plan search
    // from once it is at rest.
    rules::BoardState Live() { return LoadedLevel(SCENE)->ReadBoardState().state; }
};

// Read from the running game at rest after each move, the board is the one the rules core reaches with the
// same moves, so that a search from it (the browser test's plan) plays on from where the player is.
TEST_P(LiveBoardStateTest, IsTheRulesCoresBoardAfterEveryMove) {
    rules::BoardState state = LoadDocument(GenerateLevel(GetParam()));
    ASSERT_EQ(PictureOf(Live()), PictureOf(state)) << "as loaded";
    // Some levels start with three equal layers on a plate: they wait for a landing, as any layers do.
    EXPECT_TRUE(LiveBoardState(*LoadedLevel(SCENE)).has_value()) << "the board as loaded is not at rest";
    std::mt19937 dice(GetParam());
    std::string line;
    for (int i = 0; i < LIVE_MOVES && !state.IsOver(); ++i) {
        const std::vector<rules::Move> moves = rules::LegalMoves(state);
        if (moves.empty()) {
            break;
        }
        const rules::Move move = moves[dice() % moves.size()];
        line += "  " + torte::MoveText(move) + "\n";
        rules::ApplyResult result = rules::Apply(state, move);
        ASSERT_NO_THROW(Play(move)) << line;
        runner.Advance(torte::SolutionScript::RestSeconds(state, move, result, platePositions));
        state = std::move(result.state);
        EXPECT_TRUE(state.IsOver() || LiveBoardState(*LoadedLevel(SCENE)).has_value())
            << "not at rest after\n"
            << line;
        const BoardPicture live = PictureOf(Live());
        const BoardPicture expected = PictureOf(state);
        // The win and the loss are the game's states, which the board alone does not hold.
        if (!state.IsOver()) {
            ASSERT_EQ(live, expected) << "after\n"
                                      << line << "live:\n"
                                      << Describe(live) << "rules:\n"
                                      << Describe(expected);
        }
    }
}

// The search from the live board after the first move of the level's shortest win needs one move less.
TEST_P(LiveBoardStateTest, PlansTheRestOfTheShortestWin) {
    const rules::BoardState start = LoadDocument(GenerateLevel(GetParam()));
    const rules::SolveResult solved = rules::Solve(start, {.maxStates = PLAN_STATES});
    if (!solved.solvable || solved.moves.size() < 2) {
        GTEST_SKIP() << "no win of two moves or more within the test's states";
    }
    const rules::Move first = solved.moves.front();
    const rules::ApplyResult result = rules::Apply(start, first);
    ASSERT_NO_THROW(Play(first));
    runner.Advance(torte::SolutionScript::RestSeconds(start, first, result, platePositions));
    const rules::SolveResult rest = rules::Solve(Live(), {.maxStates = PLAN_STATES});
    ASSERT_TRUE(rest.solvable);
    EXPECT_EQ(rest.moves.size(), solved.moves.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Generated, LiveBoardStateTest, ::testing::Range(1u, LIVE_LEVELS + 1),
                         [](const ::testing::TestParamInfo<std::uint32_t>& param) {
                             return "Level" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace tools_testing
