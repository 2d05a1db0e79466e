/*
 * Plays the same moves through the running game and through the rules core and demands equal
 * boards after each one. AllLevels supplies shipped and generated levels to two parameterized
 * suites: one plays seeded random legal moves, the other the solver's winning line. Both go
 * through PlayAndCompare, which moves the rules state forward together with the game, so the state
 * must start as the loaded level and no move may be left out. The last test needs no game and
 * checks that the generated levels are varied enough to be worth playing.
 */
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelGenerator.h"
#include "PlayedLevelKit.h"
#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "rules/MoveRules.h"
#include "rules/Solver.h"
#include "tools/LevelMechanics.h"
#include "tools/MoveText.h"
#include "tools/SolutionScript.h"

namespace tools_testing {
namespace {

using nlohmann::json;

constexpr std::uint32_t GENERATED_LEVELS = 40;
// Random move sequences played on each level, and their length at most.
constexpr std::uint32_t SEQUENCES_PER_SHIPPED_LEVEL = 6;
constexpr std::uint32_t SEQUENCES_PER_GENERATED_LEVEL = 2;
constexpr int SEQUENCE_MOVES = 8;
// Enough for every generated level the solver decides quickly.
constexpr std::uint64_t SOLVER_STATES = 200'000;

json ShippedLevel(const std::string& name) {
    std::ifstream file(std::string(TORTE_DATA_DIR) + "/levels/" + name + ".json");
    return OnTestGrid(json::parse(file));
}

// The levels the game plays, in its order.
std::vector<std::string> ShippedLevelNames() {
    // Runs while the parameterized tests are being registered, before the first test starts. A
    // missing file makes json::parse throw at that point.
    std::ifstream file(std::string(TORTE_DATA_DIR) + "/main.json");
    return json::parse(file).at("levelNames").get<std::vector<std::string>>();
}

// "Level_03" for a shipped level, "generated 17" for a generated one.
struct LevelSource {
    // An empty name marks a generated level; only then does the number below count, as the
    // generator's seed.
    std::string shipped;
    std::uint32_t generated = 0;

    json Document() const { return shipped.empty() ? GenerateLevel(generated) : ShippedLevel(shipped); }
    // Test names may hold only letters, digits and underscores, so seed 17 gives "Generated17"
    // without a space.
    std::string Name() const { return shipped.empty() ? "Generated" + std::to_string(generated) : shipped; }
};

std::vector<LevelSource> AllLevels() {
    std::vector<LevelSource> levels;
    for (const std::string& name : ShippedLevelNames()) {
        levels.push_back({name, 0});
    }
    for (std::uint32_t seed = 1; seed <= GENERATED_LEVELS; ++seed) {
        levels.push_back({"", seed});
    }
    return levels;
}

// After every move the game has played and the rules core has applied, the two show the same board.
class AgreementTest : public PlayedLevelTest {
  protected:
    // Plays the move through the game, waits as the sim script would, and applies it to `state`; fails the
    // test when the two boards differ afterwards.
    void PlayAndCompare(rules::BoardState& state, const rules::Move& move, const std::string& context) {
        // The rules go first, because the length of the wait below depends on what the move sets
        // off.
        rules::ApplyResult result = rules::Apply(state, move);
        ASSERT_TRUE(result.Applied()) << context << "the rules refuse " << torte::MoveText(move);
        ASSERT_NO_THROW(Play(move)) << context << torte::MoveText(move);
        // RestSeconds takes the board from before the move as well as the result, so `state` may
        // be replaced only after this line.
        runner.Advance(torte::SolutionScript::RestSeconds(state, move, result, platePositions));
        state = std::move(result.state);
        const BoardPicture game = GamePicture();
        const BoardPicture expected = PictureOf(state);
        ASSERT_EQ(game, expected) << context << "after " << torte::MoveText(move) << "\ngame:\n"
                                  << Describe(game) << "rules:\n"
                                  << Describe(expected);
    }
};

struct SequenceCase {
    LevelSource level;
    std::uint32_t seed = 0;
};

class RandomPlayTest : public AgreementTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(RandomPlayTest, TheGameAndTheRulesCoreEndEveryMoveOnTheSameBoard) {
    rules::BoardState state = LoadDocument(GetParam().level.Document());
    // Comparing before the first move separates a loading difference from one that a move causes.
    ASSERT_EQ(GamePicture(), PictureOf(state)) << "as loaded";
    // The seed comes from the test case, so a failing sequence plays out the same way on the next
    // run.
    std::mt19937 dice(GetParam().seed);
    std::string line;
    for (int i = 0; i < SEQUENCE_MOVES && !state.IsOver(); ++i) {
        const std::vector<rules::Move> moves = rules::LegalMoves(state);
        if (moves.empty()) {
            break;
        }
        // The remainder picks the same move with every standard library, which a standard
        // distribution would not promise.
        const rules::Move move = moves[dice() % moves.size()];
        // The move is noted before it is played, so the failure message also lists the one that
        // broke the agreement.
        line += "  " + torte::MoveText(move) + "\n";
        PlayAndCompare(state, move, "moves:\n" + line);
        // A failed ASSERT in PlayAndCompare leaves only that helper. Without this check the loop
        // would go on with boards that already differ.
        if (HasFatalFailure()) {
            return;
        }
    }
}

std::vector<SequenceCase> SequenceCases() {
    std::vector<SequenceCase> cases;
    for (const LevelSource& level : AllLevels()) {
        // The 40 generated levels give 40 * 2 = 80 cases; a shipped level gives six.
        const std::uint32_t count =
            level.shipped.empty() ? SEQUENCES_PER_GENERATED_LEVEL : SEQUENCES_PER_SHIPPED_LEVEL;
        for (std::uint32_t seed = 1; seed <= count; ++seed) {
            cases.push_back({level, seed});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlayTest, ::testing::ValuesIn(SequenceCases()),
                         [](const ::testing::TestParamInfo<SequenceCase>& param) {
                             // The level and the seed together keep names unique, as in
                             // "Level_03_Seed2".
                             return param.param.level.Name() + "_Seed" + std::to_string(param.param.seed);
                         });

class SolvedLevelTest : public AgreementTest, public ::testing::WithParamInterface<LevelSource> {};

// The solver's line, played with the script's waits, wins the level in exactly its moves.
TEST_P(SolvedLevelTest, TheSolversLineWinsThroughTheGameInExactlyItsMoves) {
    rules::BoardState state = LoadDocument(GetParam().Document());
    const rules::SolveResult solved = rules::Solve(state, {.maxStates = SOLVER_STATES});
    if (!solved.solvable) {
        // Neither reason is a failure: a complete search found that the level has no win, while an
        // incomplete one stopped at the state limit.
        GTEST_SKIP() << (solved.complete ? "no win fits the budget" : "undecided within the test's states");
    }
    for (const rules::Move& move : solved.moves) {
        // Checked ahead of each move, so a game that declares the win too early fails here even
        // though its board agrees.
        ASSERT_FALSE(GamePicture().won) << "won before the last move";
        PlayAndCompare(state, move, "");
        if (HasFatalFailure()) {
            return;
        }
    }
    const BoardPicture game = GamePicture();
    EXPECT_TRUE(game.won);
    // The game's own counters must agree too: one step for each move of the line, and as many
    // finished cakes as the level asks for.
    EXPECT_EQ(game.currentSteps, static_cast<std::int32_t>(solved.moves.size()));
    EXPECT_EQ(game.matchingListsCount, description.stackWinAmount);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolvedLevelTest, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<LevelSource>& param) {
                             return param.param.Name();
                         });

// The generated levels the solver wins between them use every mechanic, so the tests above cover them all.
TEST(GeneratedLevelsTest, TheWinnableOnesCoverEveryMechanic) {
    std::set<std::string> covered;
    int winnable = 0;
    for (std::uint32_t seed = 1; seed <= GENERATED_LEVELS; ++seed) {
        const json document = GenerateLevel(seed);
        const LevelDescription level = DescribeLevelDocument("Generated.json", document);
        const rules::BoardState start = BoardStateOf(level);
        const rules::SolveResult solved = rules::Solve(start, {.maxStates = SOLVER_STATES});
        // A mechanic counts only when a winnable level has it, since SolvedLevelTest skips the
        // others.
        if (solved.solvable) {
            ++winnable;
            for (const std::string& mechanic : torte::LevelMechanics(start, solved.moves)) {
                covered.insert(mechanic);
            }
        }
    }
    EXPECT_GE(winnable, 10);
    // Equality works both ways: a mechanic that no winnable level shows fails, and so does a name
    // that is not listed here.
    EXPECT_EQ(covered,
              (std::set<std::string>{"merges", "candyTargets", "ordered", "challenge", "mergeDisabled",
                                     "overfullPlates", "locks", "doubleLocks", "keys", "bees"}));
}

}  // namespace
}  // namespace tools_testing
