#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "LevelGenerator.h"
#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "rules/MoveRules.h"
#include "rules/Solver.h"
#include "tools/LevelMechanics.h"

namespace tools_testing {
namespace {

constexpr std::uint32_t LEVELS = 80;
// Boards the plain search may keep; levels it cannot decide within them are left out.
constexpr std::size_t PLAIN_SEARCH_BOARDS = 60'000;

// Every field of a board that play reads, plate by plate in place order, and the cakes counted; each as
// two bytes, enough for the small levels here.
std::string Everything(const rules::BoardState& state) {
    std::string bytes;
    const auto put = [&bytes](std::int32_t value) {
        bytes.push_back(static_cast<char>(value & 0xff));
        bytes.push_back(static_cast<char>((value >> 8) & 0xff));
    };
    put(state.matchingListsCount);
    for (const rules::Plate& plate : state.plates) {
        put(static_cast<std::int32_t>(plate.layers.size()));
        put(plate.mergeEnabled ? 1 : 0);
        put(plate.mayComplete ? 1 : 0);
        for (const rules::Layer& layer : plate.layers) {
            for (const std::int32_t field :
                 {layer.id, layer.layerID, static_cast<std::int32_t>(layer.upgrade),
                  static_cast<std::int32_t>(layer.kind), layer.stackOrder, layer.lockAmount, layer.beeNumber,
                  static_cast<std::int32_t>(layer.canBePicked), static_cast<std::int32_t>(layer.finished)}) {
                put(field);
            }
        }
    }
    return bytes;
}

struct PlainVerdict {
    bool decided = false;
    // The fewest moves that win, when a win fits the budget.
    std::optional<std::size_t> moves;
};

// Breadth-first over LegalMoves and Apply, two boards the same only when every field is: no layers taken as
// alike, no plates as interchangeable, no move skipped. Slow, and right by construction.
PlainVerdict PlainSearch(const rules::BoardState& start) {
    std::unordered_set<std::string> seen{Everything(start)};
    std::vector<rules::BoardState> depth{start};
    for (std::size_t moves = 1; !depth.empty() && !start.IsOver(); ++moves) {
        std::vector<rules::BoardState> next;
        for (const rules::BoardState& board : depth) {
            for (const rules::Move& move : rules::LegalMoves(board)) {
                rules::BoardState after = board;
                rules::ApplyInPlace(after, move, nullptr);
                if (after.won) {
                    return {.decided = true, .moves = moves};
                }
                if (!after.lost && seen.insert(Everything(after)).second) {
                    if (seen.size() > PLAIN_SEARCH_BOARDS) {
                        return {};
                    }
                    next.push_back(std::move(after));
                }
            }
        }
        depth = std::move(next);
    }
    return {.decided = true, .moves = start.won ? std::optional<std::size_t>(0) : std::nullopt};
}

// On small generated levels with every mechanic between them, the solver's fewest moves are the plain
// search's, its verdict is the same, and its moves win on the last one and not before.
TEST(SolverCrossCheckTest, FindsTheFewestMovesAPlainSearchFinds) {
    std::set<std::string> covered;
    int compared = 0;
    int winnable = 0;
    for (std::uint32_t seed = 1; seed <= LEVELS; ++seed) {
        const LevelDescription level = DescribeLevelDocument("Generated.json", GenerateLevel(seed));
        const rules::BoardState start = BoardStateOf(level);
        const PlainVerdict plain = PlainSearch(start);
        if (!plain.decided) {
            continue;
        }
        ++compared;
        const rules::SolveResult solved = rules::Solve(start);
        ASSERT_TRUE(solved.complete) << "seed " << seed;
        ASSERT_EQ(solved.solvable, plain.moves.has_value()) << "seed " << seed;
        if (!solved.solvable) {
            continue;
        }
        ++winnable;
        ASSERT_EQ(solved.moves.size(), *plain.moves) << "seed " << seed;
        rules::BoardState board = start;
        for (const rules::Move& move : solved.moves) {
            ASSERT_FALSE(board.won) << "seed " << seed << ": won before the last move";
            const rules::ApplyResult result = rules::Apply(board, move);
            ASSERT_TRUE(result.Applied()) << "seed " << seed;
            board = result.state;
        }
        EXPECT_TRUE(board.won) << "seed " << seed;
        for (const std::string& mechanic : torte::LevelMechanics(start, solved.moves)) {
            covered.insert(mechanic);
        }
    }
    EXPECT_GE(compared, 60);
    EXPECT_GE(winnable, 20) << compared << " compared";
    EXPECT_EQ(covered,
              (std::set<std::string>{"merges", "candyTargets", "ordered", "challenge", "mergeDisabled",
                                     "overfullPlates", "locks", "doubleLocks", "keys", "bees"}));
}

}  // namespace
}  // namespace tools_testing
