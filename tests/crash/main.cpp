/*
 * Fills the options from the command line and runs the crash test. The exit code tells the
 * outcomes apart: 0 for no failures, 1 for failed checks, 2 for an exception that stopped the
 * test, while CLI11 picks its own code for bad arguments.
 */
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "CrashTest.h"

int main(int argc, char** argv) {
    CLI::App commandLine{
        "Kills the game with SIGKILL at random moments while it plays and saves, and checks that every run "
        "reads "
        "back the last progress saved or the one a save under way could have put in its place."};
    crashtest::Options options;
    commandLine.add_option("--torte", options.torte, "The game to run")->required()->check(CLI::ExistingFile);
    commandLine.add_option("--level", options.level, "The level file every run plays")
        ->required()
        ->check(CLI::ExistingFile);
    commandLine.add_option("--cycle", options.cycle, "The sim commands of one round of play")
        ->required()
        ->check(CLI::ExistingFile);
    // Need not exist, since Run creates it; anything already in it is deleted.
    commandLine.add_option("--work", options.work, "A folder for the player's data and the runs' output")
        ->required();
    commandLine.add_option("--trials", options.trials, "Runs to kill (default 100)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--rounds", options.rounds, "Rounds of play in one run (default 1)")
        ->check(CLI::PositiveNumber);
    // Must be positive because Run divides the trials by it.
    commandLine.add_option("--jobs", options.jobs, "Players' folders tried side by side (default 1)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", options.seed, "Seed of the kill moments (default 1)");
    // The options are bound by reference and get their values only here; those not given keep the
    // defaults from Options.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return crashtest::CrashTest(options).Run();
    } catch (const std::exception& error) {
        std::cerr << "crashtest: " << error.what() << '\n';
        return 2;
    }
}
