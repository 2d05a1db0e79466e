/*
 * Reads the command line, looks for the data folder and hands over to one command, whose result
 * becomes the exit code. Each command gets its options struct twice: before the parse to set up
 * its options, and again when it runs. The order of the checks after the parse matters: the
 * version text and the level command come before the test for missing data, because neither needs
 * the data to be found.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/DataLocator.h"
#include "app/IconsCommand.h"
#include "app/LevelCommand.h"
#include "app/PlayCommand.h"
#include "app/SimCommand.h"
#include "app/SoakCommand.h"
#include "app/VersionText.h"

namespace {

// Tells the player where the data was looked for when it is nowhere.
int NoData(const torte::DataLocator::Result& data) {
    std::cerr << "torte cannot find its data (main.json and levels/):\n";
    for (const std::string& note : data.notes) {
        std::cerr << "  " << note << '\n';
    }
    std::cerr << "Set " << torte::DataLocator::ENVIRONMENT_VARIABLE << " to the folder that holds it.\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine{"Torte: stack the cake layers, finish the orders."};
    // The tools are sub-commands of their own; without one, torte plays.
    commandLine.require_subcommand(0, 1);
    bool version = false;
    bool verbose = false;
    CLI::Option* versionFlag = commandLine.add_flag("--version", version, "Print the version and quit");
    commandLine.add_flag("--verbose", verbose, "With --version: also where the game's data comes from")
        ->needs(versionFlag);
    torte::PlayOptions play;
    torte::PlayCommand::AddOptions(commandLine, play);
    torte::SimOptions sim;
    const CLI::App* simCommand = torte::SimCommand::AddTo(commandLine, sim);
    torte::SoakOptions soak;
    const CLI::App* soakCommand = torte::SoakCommand::AddTo(commandLine, soak);
    torte::LevelOptions level;
    const CLI::App* levelCommand = torte::LevelCommand::AddTo(commandLine, level);
    torte::IconsOptions icons;
    const CLI::App* iconsCommand = torte::IconsCommand::AddTo(commandLine, icons);
    try {
        // A parse that ends early throws, and exit() then prints the help or the error text.
        // CLI11's own codes are not passed on: 0 stays 0, and any other becomes EXIT_BAD_INPUT.
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help ends here too, with its code 0; a bad value or an unknown option is bad input like any
        // other.
        return commandLine.exit(error) == 0 ? 0 : torte::SimCommand::EXIT_BAD_INPUT;
    }
    const torte::DataLocator::Result data =
        torte::DataLocator::Find(torte::DataLocator::ThisProgram(argv[0]));
    if (version) {
        std::cout << (verbose ? torte::VersionText::Verbose(data) : torte::VersionText::Short());
        return 0;
    }
    // This Run takes no data folder, so it must stay above the check that ends the program when
    // there is none.
    if (levelCommand->parsed()) {
        return torte::LevelCommand::Run(*levelCommand, level, std::cout, std::cerr);
    }
    if (!data.location) {
        return NoData(data);
    }
    // Data has been found by now, so this is only a notice. It goes to stderr to keep it out of a
    // command's normal output.
    if (!data.environmentPassedOver.empty()) {
        std::cerr << "torte: " << data.environmentPassedOver << '\n';
    }
    const std::filesystem::path& dataFolder = data.location->folder;
    if (simCommand->parsed()) {
        return torte::SimCommand::Run(sim, dataFolder);
    }
    if (soakCommand->parsed()) {
        return torte::SoakCommand::Run(soak, dataFolder);
    }
    if (iconsCommand->parsed()) {
        return torte::IconsCommand::Run(icons, dataFolder);
    }
    return torte::PlayCommand::Run(play, dataFolder);
}
