/*
 * Declares the `level` sub-commands on the command line and runs the one that was parsed. AddTo
 * lets the parser fill one LevelOptions, and Run then hands those options to Solve or Check. Both
 * read level files, search each under the same limit of states and print through LevelReports.
 * Reports go to `out` and messages about failures to `err`, so JSON output is not mixed with them.
 * The exit code follows from the verdicts and from whether the files could be read.
 */
#include "app/LevelCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <stdexcept>

#include "board/LevelDescriptionFile.h"
#include "tools/LevelReports.h"
#include "tools/LevelSolution.h"

namespace torte {
namespace {

namespace fs = std::filesystem;

// AddTo registers the sub-commands under these names and Run looks one up by the same constant, so
// the two cannot drift apart.
constexpr const char* SOLVE = "solve";
constexpr const char* CHECK = "check";

// Falls back to the limit of a default-made SolveOptions, the same value the help text of
// --max-states prints.
std::uint64_t MaxStates(const LevelOptions& options) {
    return options.maxStates.value_or(rules::SolveOptions{}.maxStates);
}

int ExitCodeOf(LevelSolution::Verdict verdict) {
    switch (verdict) {
        case LevelSolution::Verdict::Solvable:
            return LevelCommand::EXIT_SOLVABLE;
        case LevelSolution::Verdict::Unwinnable:
            return LevelCommand::EXIT_UNWINNABLE;
        case LevelSolution::Verdict::Undecided:
            return LevelCommand::EXIT_UNDECIDED;
    }
    return LevelCommand::EXIT_FAILED;
}

// The files a path stands for: the file itself, or a folder's *.json files in name order. Throws
// std::runtime_error for a path that is neither, or a folder without level files.
std::vector<fs::path> LevelFilesOf(const fs::path& path) {
    // With an error_code these checks return false instead of throwing, so a path that cannot be
    // examined gets the same message as one that does not exist.
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        if (!fs::exists(path, error)) {
            throw std::runtime_error(path.string() + ": no such file or folder");
        }
        // A file named directly is taken whatever its extension; the .json filter holds only for a
        // folder's entries.
        return {path};
    }
    std::vector<fs::path> files;
    // When the folder cannot be opened, the iterator starts at its end and `error` is set: the
    // body is skipped and the check after the loop reports it. Sub-folders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        if (entry.path().extension() == ".json" && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        throw std::runtime_error(path.string() + ": cannot be read (" + error.message() + ")");
    }
    if (files.empty()) {
        throw std::runtime_error(path.string() + ": holds no level files (*.json)");
    }
    // A directory iterator promises no order, so the sort is what keeps the rows of a report the
    // same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

int Solve(const LevelOptions& options, std::ostream& out, std::ostream& err) {
    LevelDescription level;
    try {
        level = ReadLevelDescriptionFile(options.solveFile);
    } catch (const std::runtime_error& error) {
        err << error.what() << '\n';
        return LevelCommand::EXIT_BAD_LEVEL;
    }
    // The search stands outside the try above: what it throws reaches Run and becomes EXIT_FAILED,
    // not EXIT_BAD_LEVEL.
    const LevelSolution solution = SolveLevel(level, MaxStates(options));
    if (options.json) {
        out << LevelReports::SolveJson(solution).dump() << '\n';
    } else {
        LevelReports::WriteSolveText(out, solution);
    }
    return ExitCodeOf(solution.verdict());
}

int Check(const LevelOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<LevelCheckRow> rows;
    bool invalid = false;
    // A bad path or file is reported and passed over, so the remaining levels still get their
    // rows; `invalid` remembers it for the exit code.
    for (const fs::path& path : options.checkPaths) {
        std::vector<fs::path> files;
        try {
            files = LevelFilesOf(path);
        } catch (const std::runtime_error& error) {
            err << error.what() << '\n';
            invalid = true;
            continue;
        }
        for (const fs::path& file : files) {
            try {
                const LevelDescription level = ReadLevelDescriptionFile(file);
                rows.push_back({file, SolveLevel(level, MaxStates(options))});
            } catch (const std::runtime_error& error) {
                err << error.what() << '\n';
                invalid = true;
            }
        }
    }
    if (options.json) {
        out << LevelReports::CheckJson(rows).dump() << '\n';
    } else {
        LevelReports::WriteCheckTable(out, rows);
    }
    const auto any = [&rows](LevelSolution::Verdict verdict) {
        return std::any_of(rows.begin(), rows.end(),
                           [verdict](const LevelCheckRow& row) { return row.solution.verdict() == verdict; });
    };
    // The worst finding wins, in the order bad file, unwinnable, undecided. One undecided and one
    // unwinnable level give 4; add an unreadable file and the result is 2, though both rows are
    // still printed.
    if (invalid) {
        return LevelCommand::EXIT_BAD_LEVEL;
    }
    if (any(LevelSolution::Verdict::Unwinnable)) {
        return LevelCommand::EXIT_UNWINNABLE;
    }
    return any(LevelSolution::Verdict::Undecided) ? LevelCommand::EXIT_UNDECIDED
                                                  : LevelCommand::EXIT_SOLVABLE;
}

// Called once for each sub-command, with both writing into the same `options`. The lambda keeps a
// reference to them, so they must outlive the parsing. PositiveNumber turns away a limit of 0.
void AddCommonOptions(CLI::App& command, LevelOptions& options) {
    command.add_flag("--json", options.json, "Print JSON instead of text for a person");
    command
        .add_option_function<std::uint64_t>(
            "--max-states", [&options](std::uint64_t states) { options.maxStates = states; },
            "Stop a search, undecided, after this many states (default " +
                std::to_string(rules::SolveOptions{}.maxStates) + ")")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
}

}  // namespace

CLI::App* LevelCommand::AddTo(CLI::App& commandLine, LevelOptions& options) {
    CLI::App* level =
        commandLine.add_subcommand("level", "Level designers' tools: optimal solution, par, slack");
    // Exactly one sub-command has to be given, which is why Run can take anything but `solve` to
    // be `check`.
    level->require_subcommand(1, 1);
    CLI::App* solve =
        level->add_subcommand(SOLVE,
                              "Find the fewest moves that win a level within its budget (exit 0; 4 when "
                              "none fits, 5 when the search stopped undecided, 2 for a bad file)");
    solve->add_option("FILE", options.solveFile, "The level file (data/levels/NAME.json)")->required();
    AddCommonOptions(*solve, options);
    CLI::App* check = level->add_subcommand(
        CHECK,
        "Par, budget, slack and mechanics of levels (exit 0 when all can be won, 4 when one cannot, 5 "
        "when one is undecided, 2 for a bad file)");
    check
        ->add_option("PATH", options.checkPaths, "Level files, and folders that stand for their *.json files")
        ->required();
    AddCommonOptions(*check, options);
    return level;
}

// `level` has to be the command AddTo returned, after the parsing, since the choice is read from
// its parsed state.
int LevelCommand::Run(const CLI::App& level, const LevelOptions& options, std::ostream& out,
                      std::ostream& err) {
    try {
        if (level.got_subcommand(SOLVE)) {
            return Solve(options, out, err);
        }
        return Check(options, out, err);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return EXIT_FAILED;
    }
}

}  // namespace torte
