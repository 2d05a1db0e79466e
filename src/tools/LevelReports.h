#pragma once

#include <filesystem>
#include <ostream>
#include <span>

#include <nlohmann/json.hpp>

#include "tools/LevelSolution.h"

namespace torte {

// One row of a level check: a level file and what solving it found.
struct LevelCheckRow {
    std::filesystem::path file;
    LevelSolution solution;
};

// What `torte level solve` and `torte level check` print: for a program as JSON, for a person as text.
class LevelReports final {
  public:
    LevelReports() = delete;

    // {"level", "solvable", "moves", "budget", "script", "states", "seconds", "complete"}; moves and script
    // are null unless solvable.
    static nlohmann::ordered_json SolveJson(const LevelSolution& solution);
    // The verdict, the moves one a line, the search figures.
    static void WriteSolveText(std::ostream& out, const LevelSolution& solution);

    // An array of {"level", "file", "par", "budget", "slack", "mechanics", "solvable"}; par and slack are
    // null unless solvable, solvable is null when the search could not decide.
    static nlohmann::ordered_json CheckJson(std::span<const LevelCheckRow> rows);
    // A table with a header line and one line a level.
    static void WriteCheckTable(std::ostream& out, std::span<const LevelCheckRow> rows);
};

}  // namespace torte
