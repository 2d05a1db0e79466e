#include <CLI/CLI.hpp>

#include <iostream>

#include "app/LevelCommand.h"
#include "app/PlayCommand.h"
#include "app/SimCommand.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Torte: stack the cake layers, finish the orders."};
    // The tools are sub-commands of their own; without one, torte plays.
    commandLine.require_subcommand(0, 1);
    torte::PlayOptions play;
    torte::PlayCommand::AddOptions(commandLine, play);
    torte::SimOptions sim;
    const CLI::App* simCommand = torte::SimCommand::AddTo(commandLine, sim);
    torte::LevelOptions level;
    const CLI::App* levelCommand = torte::LevelCommand::AddTo(commandLine, level);
    CLI11_PARSE(commandLine, argc, argv);
    if (simCommand->parsed()) {
        return torte::SimCommand::Run(sim, TORTE_DATA_DIR);
    }
    if (levelCommand->parsed()) {
        return torte::LevelCommand::Run(*levelCommand, level, std::cout, std::cerr);
    }
    return torte::PlayCommand::Run(play);
}
