#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelDescription.h"
#include "rules/RulesTypes.h"
#include "rules/Solver.h"

namespace torte {

// What the level tools find out about one level: its fewest winning moves within the budget, the `torte sim`
// script that plays them, the search figures and the mechanics it uses.
struct LevelSolution {
    enum class Verdict {
        // A win fits the budget.
        Solvable,
        // The search finished and no win fits the budget.
        Unwinnable,
        // The search stopped at its limit of states before deciding.
        Undecided,
    };

    // The level file's name field.
    std::string level;
    std::int32_t budget = 0;
    rules::SolveResult search;
    // Wall-clock seconds of the search alone.
    double seconds = 0.0;
    // Empty unless solvable.
    std::string script;
    std::vector<std::string> mechanics;

    Verdict verdict() const;
};

// Solves the level from its start; `maxStates` bounds the search.
LevelSolution SolveLevel(const LevelDescription& level, std::uint64_t maxStates);

}  // namespace torte
