/*
 * Declares the soak subcommand and carries it out. AddTo binds the command line to a SoakOptions,
 * and Run turns those options into a checked list of level files and the game's settings, plays
 * them through SoakRun and prints the totals. If play ends with a failure, broken or asked for, it
 * also prints a replay command and writes the moves as a script. Bad input is caught before play
 * starts and has its own exit code.
 */
#include "app/SoakCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/SimCommand.h"
#include "app/SoakRun.h"
#include "flow/MainSettingsFile.h"

namespace torte {
namespace {

// Every level file of the folder, in name order, each checked whole.
std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder) {
    // The error code form does not throw for a folder that cannot be opened, so the message below
    // can name the folder. An error while stepping through the entries still throws, and Run
    // catches that too.
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        throw std::runtime_error(folder.string() + ": cannot be read: " + error.message());
    }
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.path().extension() == ".json" && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw std::runtime_error(folder.string() + ": holds no level files (NAME.json)");
    }
    // A folder is listed in no fixed order, and a stint picks its file by index. Sorting makes one
    // seed pick the same files again.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        SimCommand::CheckLevelFile(file);
    }
    return files;
}

void WriteFailureScript(const SoakOptions& options, const SoakFailure& failure, const std::string& replay) {
    // A script left by an earlier soak is overwritten.
    std::ofstream out(options.failureScript, std::ios::binary | std::ios::trunc);
    out << "# torte soak --seed " << options.seed << ", tap " << failure.tap << ": " << failure.what << '\n'
        << "# " << replay << '\n';
    // Empty when the stint ended on an exception, as no session was left to take a snapshot from.
    if (!failure.snapshot.empty()) {
        out << "# The snapshot that run ends on:\n# " << failure.snapshot;
    }
    for (const std::string& move : failure.moves) {
        out << move << '\n';
    }
    // Flushing first brings out errors that buffering would hide. A file that could not be opened
    // is caught by the same test, and the exit code stays as it was.
    out.flush();
    if (!out) {
        std::cerr << "soak: the moves could not be written to " << options.failureScript.string() << '\n';
    }
}

void ReportFailure(const SoakOptions& options, const SoakFailure& failure) {
    // The replay needs the stint's own game seed, not the soak's, and a settle time of 0 because
    // PlayStint plays with that.
    const std::string replay = "torte sim " + failure.levelFile.string() + " --seed " +
                               std::to_string(failure.gameSeed) + " --level-number " +
                               std::to_string(failure.levelNumber) + " --settle 0 --script " +
                               options.failureScript.string();
    // A stop that was asked for is a result and goes to standard output; a broken rule goes to
    // standard error.
    std::ostream& out = failure.stoppedAsAsked ? std::cout : std::cerr;
    out << "soak: seed " << options.seed << ", tap " << failure.tap << " (move " << failure.moves.size()
        << " on " << failure.levelFile.filename().string() << "): " << failure.what << '\n'
        << "soak: the moves are in " << options.failureScript.string() << "; play them again with\n"
        << "    " << replay << '\n';
    WriteFailureScript(options, failure, replay);
}

void ReportTotals(const SoakRun& run) {
    const SoakTotals& totals = run.totals();
    // Read once, so that the time printed and the rate agree: 20000 taps in 40 seconds give 500
    // taps per second.
    const double seconds = run.meter().ElapsedSeconds();
    char line[240];
    std::snprintf(line, sizeof line,
                  "soak: %lld taps, %lld moves, %lld levels, %lld restarts in %.1f s: %.0f taps per second, "
                  "peak resident memory %.1f MiB\n",
                  totals.taps, totals.moves, totals.stints, totals.restarts, seconds,
                  seconds > 0.0 ? static_cast<double>(totals.taps) / seconds : 0.0,
                  engine::ProcessMeter::PeakResidentMiB());
    std::cout << line;
    if (run.ranOutOfTime()) {
        std::cout << "soak: stopped at the time limit before all the taps were played\n";
    }
}

}  // namespace

// The callbacks keep a reference to `options`, so it must outlive the parsing of the command line.
CLI::App* SoakCommand::AddTo(CLI::App& commandLine, SoakOptions& options) {
    CLI::App* soak = commandLine.add_subcommand(
        "soak", "Play the game headless with seeded random input and check its rules after every move");
    soak->add_option("--taps", options.taps, "Taps to play (default 20000)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // Set through a callback so that the optional stays empty when the flag is not given, which
    // Run relies on to choose between this and --taps.
    soak->add_option_function<int>(
            "--stop-at", [&options](int tap) { options.stopAt = tap; },
            "Stop after this tap and write the moves that led to it (instead of --taps), e.g. to play a soak "
            "that crashed again up to a tap before the crash")
        ->type_name("TAP")
        ->check(CLI::PositiveNumber);
    soak->add_option_function<double>(
            "--max-seconds", [&options](double seconds) { options.maxSeconds = seconds; },
            "Stop after this many seconds even if taps are left, as a run bounded in time")
        ->type_name("S")
        ->check(CLI::PositiveNumber);
    soak->add_option("--seed", options.seed, "Seed of the random input (default 1)")->type_name("S");
    soak->add_option_function<std::string>(
            "--levels", [&options](const std::string& folder) { options.levels = folder; },
            "Play the level files of this folder instead of the game's")
        ->type_name("DIR");
    soak->add_option_function<std::string>(
            "--failure-script", [&options](const std::string& file) { options.failureScript = file; },
            "Where the moves that broke a rule go (default soak-failure.script)")
        ->type_name("FILE");
    return soak;
}

int SoakCommand::Run(const SoakOptions& options, const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> levelFiles;
    MainSettings settings;
    try {
        // --levels replaces just the files to play. The settings are still read with the data
        // folder's own levels.
        levelFiles = LevelFilesIn(options.levels.value_or(dataFolder / "levels"));
        settings = MainSettingsFile::Read(dataFolder / "main.json", dataFolder / "levels");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_BAD_INPUT;
    }
    SoakRun run(options.seed, std::move(levelFiles), std::move(settings), dataFolder);
    if (options.maxSeconds) {
        run.SetTimeLimit(*options.maxSeconds);
    }
    // A stop tap takes the place of the tap count: with --taps 500 --stop-at 120 the soak ends at
    // tap 120.
    const std::optional<SoakFailure> failure =
        run.Play(options.stopAt.value_or(options.taps), options.stopAt.has_value(), std::cout);
    ReportTotals(run);
    if (failure) {
        ReportFailure(options, *failure);
    }
    // Reaching the stop tap, playing all the taps and running out of time each count as success.
    return failure && !failure->stoppedAsAsked ? EXIT_BROKEN : EXIT_OK;
}

}  // namespace torte
