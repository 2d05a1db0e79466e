/*
 * Turns a list of commands into a script, times one undisturbed run of it, then has several lanes
 * replay it in parallel and sums their figures. The order matters: the script must exist before
 * the reference run, and the reference must be complete before a lane is built, because a lane's
 * constructor reads its first progress. The lanes hold references to options_, script_ and
 * reference_, which stay unchanged while they run.
 */
#include "CrashTest.h"

#include <fstream>
#include <future>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "SimRun.h"
#include "TrialLane.h"

namespace crashtest {

namespace fs = std::filesystem;

CrashTest::CrashTest(Options options)
    : options_(std::move(options)), script_(options_.work / "crash.script") {}

int CrashTest::Run() {
    // Whatever the work folder held is deleted, so each player's folder starts out fresh.
    fs::remove_all(options_.work);
    fs::create_directories(options_.work);
    WriteScript();
    const auto started = std::chrono::steady_clock::now();
    PlayReference();
    // Filled completely before a thread starts: the threads reach into this vector by reference,
    // and growing it would move the lanes under them.
    std::vector<TrialLane> lanes;
    for (int lane = 0; lane < options_.jobs; ++lane) {
        lanes.emplace_back(options_, script_, reference_, lane);
    }
    // Declared after `lanes` so that it is destroyed first: if a get() rethrows a lane's
    // exception, the remaining futures wait for their threads while the lanes still exist.
    std::vector<std::future<Figures>> running;
    // 100 trials on 3 lanes become 34, 33 and 33; with more lanes than trials, some get 0 and play
    // only their closing run.
    for (int lane = 0; lane < options_.jobs; ++lane) {
        // The trials shared out as evenly as they go.
        const int trials = options_.trials / options_.jobs + (lane < options_.trials % options_.jobs ? 1 : 0);
        running.push_back(
            std::async(std::launch::async, [&lanes, lane, trials] { return lanes[lane].Run(trials); }));
    }
    Figures figures;
    for (std::future<Figures>& lane : running) {
        figures += lane.get();
    }
    for (const std::string& failure : figures.failures) {
        std::cerr << failure << '\n';
    }
    PrintFigures(figures, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return figures.failures.empty() ? 0 : 1;
}

void CrashTest::WriteScript() {
    std::ifstream cycle(options_.cycle);
    if (!cycle) {
        throw std::runtime_error(options_.cycle.string() + ": cannot be read");
    }
    std::vector<std::string> commands;
    for (std::string line; std::getline(cycle, line);) {
        if (!line.empty() && line.front() != '#') {
            commands.push_back(line);
        }
    }
    std::ofstream script(script_);
    // The first snapshot shows what the run read back.
    script << "snapshot\n";
    // Snapshot 0 precedes all commands and snapshot n follows command n, so 4 commands in 3 rounds
    // give 13 snapshots. TrialLane relies on this numbering to find the step a kill interrupted.
    for (int round = 0; round < options_.rounds; ++round) {
        for (const std::string& command : commands) {
            script << command << "\nsnapshot\n";
        }
    }
}

void CrashTest::PlayReference() {
    const auto started = std::chrono::steady_clock::now();
    const GameRun run = PlaySim(options_, script_, options_.work / "reference",
                                options_.work / "reference.err", std::nullopt);
    // Includes starting the process, as the kill moments drawn from it are also counted from a
    // game's start.
    reference_.duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    if (run.exitCode != 0 || run.snapshots.empty()) {
        throw std::runtime_error("the reference run ended with exit code " + std::to_string(run.exitCode) +
                                 ": " + run.errors);
    }
    for (const nlohmann::json& snapshot : run.snapshots) {
        reference_.progress.push_back(Progress::FromSnapshot(snapshot));
    }
}

void CrashTest::PrintFigures(const Figures& figures, double seconds) const {
    std::cout << "crashtest: " << options_.trials << " trials on " << options_.jobs << " folder(s) in "
              << seconds << " s (a whole run takes " << static_cast<double>(reference_.duration.count()) / 1e6
              << " s): " << figures.killed << " killed, " << figures.endedByThemselves
              << " ended by themselves; " << figures.temporaryLeft << " kills left a save's temporary file, "
              << figures.betweenRenames << " came between a save's two renames, " << figures.readBackup
              << " read-backs took the backup; " << figures.failures.size() << " failures\n";
}

}  // namespace crashtest
