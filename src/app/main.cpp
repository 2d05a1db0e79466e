#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Torte: stack the cake layers, finish the orders."};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
