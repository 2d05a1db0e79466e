/*
 * Takes a level description through the whole analysis: it becomes a rules board, the solver
 * searches that, and the result feeds the script and the list of mechanics. All three steps share
 * the same starting board, so the moves found fit the board they are replayed on.
 */
#include "tools/LevelSolution.h"

#include "board/LevelBoardState.h"
#include "engine/base/ProcessMeter.h"
#include "mechanics/LevelSceneBuilder.h"
#include "tools/LevelMechanics.h"
#include "tools/SolutionScript.h"

namespace torte {

LevelSolution::Verdict LevelSolution::verdict() const {
    // A win found settles the verdict even if the search did not finish, so this comes before the
    // test for completeness.
    if (search.solvable) {
        return Verdict::Solvable;
    }
    return search.complete ? Verdict::Unwinnable : Verdict::Undecided;
}

LevelSolution SolveLevel(const LevelDescription& level, std::uint64_t maxStates) {
    const rules::BoardState start = BoardStateOf(level);
    LevelSolution solution;
    solution.level = level.name;
    solution.budget = level.levelSO.maximumAllowedSteps;

    const engine::ProcessMeter meter;
    solution.search = rules::Solve(start, rules::SolveOptions{.maxStates = maxStates});
    solution.seconds = meter.ElapsedSeconds();

    if (solution.search.solvable) {
        std::vector<glm::vec3> platePositions;
        for (std::size_t i = 0; i < level.stackPositions.size(); ++i) {
            platePositions.push_back(LevelSceneBuilder::PlatePosition(level, i));
        }
        solution.script = SolutionScript::Write(start, solution.search.moves, platePositions);
    }
    solution.mechanics = LevelMechanics(start, solution.search.moves);
    return solution;
}

}  // namespace torte
