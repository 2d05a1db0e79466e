/*
 * Runs the game once through ChildGame and turns each line it printed into a parsed snapshot; a
 * line that is not JSON throws out of PlaySim.
 */
#include "SimRun.h"

#include <fstream>
#include <iterator>

#include "ChildGame.h"

namespace crashtest {

GameRun PlaySim(const Options& options, const std::filesystem::path& script,
                const std::filesystem::path& profile, const std::filesystem::path& errors,
                std::optional<std::chrono::microseconds> killAfter) {
    ChildGame game(options.torte,
                   {"sim", options.level.string(), "--script", script.string(), "--profile", profile.string(),
                    "--settle", "0"},
                   errors);
    // Without a kill time the run is still cut off after an hour, so a hanging game cannot block
    // the test forever.
    const ChildGame::Ending ending = game.RunFor(killAfter.value_or(std::chrono::hours(1)));
    GameRun run;
    for (const std::string& line : ending.lines) {
        run.snapshots.push_back(nlohmann::json::parse(line));
    }
    run.killed = ending.killed;
    run.exitCode = ending.exitCode;
    std::ifstream in(errors, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace crashtest
