/*
 * Turns solved levels into output, as JSON values or as text on a stream, without solving anything
 * itself. Each report starts from the solution's verdict, which decides whether the par, the slack
 * and the script have a meaning; where they have none, JSON gets null and the table a dash. The
 * table is built completely in memory before it is written, because the column widths depend on
 * all its rows.
 */
#include "tools/LevelReports.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tools/MoveText.h"

namespace torte {
namespace {

using nlohmann::ordered_json;
using Verdict = LevelSolution::Verdict;

// The length of the winning line. It means something only for a solvable level, so callers test
// the verdict first.
std::int32_t Par(const LevelSolution& solution) {
    return static_cast<std::int32_t>(solution.search.moves.size());
}

// Fixed notation with three decimals: 0.5 becomes "0.500", and a very short time does not turn
// into an exponent.
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << seconds;
    return text.str();
}

// Plural(1, "move") gives "1 move", while 0 and 3 give "0 moves" and "3 moves"; it suits only
// words that take a plain s.
std::string Plural(std::int64_t count, const std::string& word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : ", ") + word;
    }
    // An empty list becomes a dash, so the table cell is not blank.
    return joined.empty() ? "-" : joined;
}

std::string VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Solvable:
            return "yes";
        case Verdict::Unwinnable:
            return "NO";
        case Verdict::Undecided:
            return "undecided";
    }
    // Reached only by a value outside the enum. Without a default case, a compiler that checks
    // switches can point out a verdict added later.
    return "";
}

}  // namespace

ordered_json LevelReports::SolveJson(const LevelSolution& solution) {
    const bool solvable = solution.verdict() == Verdict::Solvable;
    // The keys are printed in the order written here, which ordered_json keeps. Both branches of
    // each choice are wrapped because the conditional operator needs one common type.
    return {{"level", solution.level},
            {"solvable", solvable},
            {"moves", solvable ? ordered_json(Par(solution)) : ordered_json(nullptr)},
            {"budget", solution.budget},
            {"script", solvable ? ordered_json(solution.script) : ordered_json(nullptr)},
            {"states", solution.search.statesExplored},
            {"seconds", solution.seconds},
            {"complete", solution.search.complete}};
}

void LevelReports::WriteSolveText(std::ostream& out, const LevelSolution& solution) {
    switch (solution.verdict()) {
        case Verdict::Solvable:
            // With a par of 9 and a budget of 12 this prints "won in 9 moves at best (budget 12,
            // slack 3)".
            out << solution.level << ": won in " << Plural(Par(solution), "move") << " at best (budget "
                << solution.budget << ", slack " << solution.budget - Par(solution) << ")\n";
            // Numbered from 1 for the reader, while the plates inside each move count from 0.
            for (std::size_t i = 0; i < solution.search.moves.size(); ++i) {
                out << "  " << i + 1 << ". " << MoveText(solution.search.moves[i]) << '\n';
            }
            break;
        case Verdict::Unwinnable:
            out << solution.level << ": cannot be won within its budget of "
                << Plural(solution.budget, "move") << '\n';
            break;
        case Verdict::Undecided:
            out << solution.level
                << ": undecided: the search stopped at its limit of states before it found a "
                << "win within " << Plural(solution.budget, "move") << " or ruled one out\n";
            break;
    }
    out << "search: " << Plural(static_cast<std::int64_t>(solution.search.statesExplored), "state") << " in "
        << SecondsText(solution.seconds) << " s, " << (solution.search.complete ? "complete" : "stopped")
        << '\n';
}

ordered_json LevelReports::CheckJson(std::span<const LevelCheckRow> rows) {
    // Made an array from the start, so a check without rows gives [] and not null.
    ordered_json levels = ordered_json::array();
    for (const LevelCheckRow& row : rows) {
        const LevelSolution& solution = row.solution;
        // Kept beside the flag because the last key has three answers: true, false for Unwinnable
        // and null for Undecided.
        const Verdict verdict = solution.verdict();
        const bool solvable = verdict == Verdict::Solvable;
        levels.push_back(
            {{"level", solution.level},
             {"file", row.file.string()},
             {"par", solvable ? ordered_json(Par(solution)) : ordered_json(nullptr)},
             {"budget", solution.budget},
             {"slack", solvable ? ordered_json(solution.budget - Par(solution)) : ordered_json(nullptr)},
             {"mechanics", solution.mechanics},
             {"solvable", verdict == Verdict::Undecided ? ordered_json(nullptr) : ordered_json(solvable)}});
    }
    return levels;
}

void LevelReports::WriteCheckTable(std::ostream& out, std::span<const LevelCheckRow> rows) {
    using Line = std::array<std::string, 7>;
    // The header is an ordinary first line, so its words count towards the column widths too.
    std::vector<Line> lines{{"level", "file", "par", "budget", "slack", "solvable", "mechanics"}};
    for (const LevelCheckRow& row : rows) {
        const LevelSolution& solution = row.solution;
        const bool solvable = solution.verdict() == Verdict::Solvable;
        // The cells must follow the order of the header above and of the numeric flags below, as
        // columns are matched by position alone.
        lines.push_back({solution.level, row.file.string(), solvable ? std::to_string(Par(solution)) : "-",
                         std::to_string(solution.budget),
                         solvable ? std::to_string(solution.budget - Par(solution)) : "-",
                         VerdictText(solution.verdict()), Joined(solution.mechanics)});
    }
    std::array<std::size_t, 7> widths{};
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            widths[column] = std::max(widths[column], line[column].size());
        }
    }
    // Names left-aligned, numbers right-aligned, the last column as long as it is.
    constexpr std::array<bool, 7> numeric{false, false, true, true, true, false, false};
    for (const Line& line : lines) {
        std::string text;
        for (std::size_t column = 0; column < line.size(); ++column) {
            const std::string& cell = line[column];
            // Every line was measured, so a width is never less than its cell and the subtraction
            // cannot wrap. In a budget column 6 wide, "12" gets four spaces in front. The last
            // column gets none, which avoids trailing spaces.
            const std::string padding(
                column + 1 < line.size() || numeric[column] ? widths[column] - cell.size() : 0, ' ');
            text += (column == 0 ? "" : "  ") + (numeric[column] ? padding + cell : cell + padding);
        }
        out << text << '\n';
    }
}

}  // namespace torte
