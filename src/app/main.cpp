#include <CLI/CLI.hpp>

#include "app/PlayCommand.h"

int main(int argc, char** argv) {
    CLI::App commandLine{"Torte: stack the cake layers, finish the orders."};
    // The tools are sub-commands of their own; without one, torte plays.
    commandLine.require_subcommand(0, 1);
    torte::PlayOptions play;
    torte::PlayCommand::AddOptions(commandLine, play);
    CLI11_PARSE(commandLine, argc, argv);
    return torte::PlayCommand::Run(play);
}
