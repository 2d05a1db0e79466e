#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace CLI {
class App;
}

namespace torte {

struct LevelOptions {
    // `level solve FILE`
    std::filesystem::path solveFile;
    // `level check PATH...`: level files, and folders that stand for their *.json files.
    std::vector<std::filesystem::path> checkPaths;
    bool json = false;
    // Bounds each search; the solver's own limit when not given.
    std::optional<std::uint64_t> maxStates;
};

// `torte level solve FILE` and `torte level check PATH...`: the level designer's tools over the rules core.
// Solve prints a level's fewest winning moves within its budget and the `torte sim` script that plays them;
// check prints par, budget, slack, mechanics and whether it can be won, for many levels at once.
class LevelCommand final {
  public:
    // Every level checked can be won within its budget.
    static constexpr int EXIT_SOLVABLE = 0;
    // Something went wrong inside the tool itself.
    static constexpr int EXIT_FAILED = 1;
    // A file is not a valid level (or cannot be read): its line goes to standard error.
    static constexpr int EXIT_BAD_LEVEL = 2;
    // The search finished and no win fits a level's budget.
    static constexpr int EXIT_UNWINNABLE = 4;
    // The search stopped at its limit of states before deciding.
    static constexpr int EXIT_UNDECIDED = 5;

    LevelCommand() = delete;

    // Adds `level` with its two sub-commands; their options fill `options` as the command line is parsed.
    static CLI::App* AddTo(CLI::App& commandLine, LevelOptions& options);
    // Runs the sub-command of `level` that was parsed; returns the process's exit code.
    static int Run(const CLI::App& level, const LevelOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace torte
