#include <CLI/CLI.hpp>

#include <iostream>

#include "app/LevelCommand.h"
#include "app/PlayCommand.h"
#include "app/SimCommand.h"
#include "app/SoakCommand.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Torte: stack the cake layers, finish the orders."};
    // The tools are sub-commands of their own; without one, torte plays.
    commandLine.require_subcommand(0, 1);
    torte::PlayOptions play;
    torte::PlayCommand::AddOptions(commandLine, play);
    torte::SimOptions sim;
    const CLI::App* simCommand = torte::SimCommand::AddTo(commandLine, sim);
    torte::SoakOptions soak;
    const CLI::App* soakCommand = torte::SoakCommand::AddTo(commandLine, soak);
    torte::LevelOptions level;
    const CLI::App* levelCommand = torte::LevelCommand::AddTo(commandLine, level);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help ends here too, with its code 0; a bad value or an unknown option is bad input like any
        // other.
        return commandLine.exit(error) == 0 ? 0 : torte::SimCommand::EXIT_BAD_INPUT;
    }
    if (simCommand->parsed()) {
        return torte::SimCommand::Run(sim, TORTE_DATA_DIR);
    }
    if (levelCommand->parsed()) {
        return torte::LevelCommand::Run(*levelCommand, level, std::cout, std::cerr);
    }
    if (soakCommand->parsed()) {
        return torte::SoakCommand::Run(soak, TORTE_DATA_DIR);
    }
    return torte::PlayCommand::Run(play);
}
